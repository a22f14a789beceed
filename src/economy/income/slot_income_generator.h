#pragma once

#include "core/props/blinkers.h"

namespace cw {

/// A critter running in a wheel. Unlike its base it takes up its stride again whenever it is shown.
class SlotRunner : public AlternatingBlinker {
    void OnEnable() override { StartRoutine(BlinkRoutine()); }
    void Start() override {}
    void OnDisable() override { StopAllRoutines(); }
};

/// The critter wheel: every ten seconds it pays a coin for each critter that runs in it.
class SlotIncomeGenerator : public Behaviour {
public:
    static constexpr int MaxSlots = 3;

    std::vector<Ref<SlotRunner>> slots;
    Ref<Transform> spinner;  ///< Turns about its own x axis.
    int count = 0;           ///< Filled slots. Saved.

    static void Describe(Schema<SlotIncomeGenerator>& schema);

    int Count() const { return count; }
    int FilledSlots() const { return count; }
    bool Active() const { return active; }
    bool IsFull() const { return count >= MaxSlots; }
    bool IsEmpty() const { return count <= 0; }
    int Income() const { return income; }

    void AddSlot();
    void RemoveSlot();
    void SetSlots(int filled);
    void PayOnce();
    /// Makes the runners, the spin and the income follow `count`.
    void Refresh();

private:
    void Start() override;
    void Update() override;
    void InitialRefresh();
    void ApplyRestoredCount();
    Routine IncomeRoutine();

    float spinSpeed = 0;  ///< Degrees per second.
    int income = 0;
    bool active = false;
    RoutineHandle routine;
    bool restored = false;
};

}  // namespace cw
