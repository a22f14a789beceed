#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class ObjectPairSwitch;

/// Solved, for good, when all its switches are on at once.
class AllSwitchesPuzzle : public Behaviour {
public:
    std::vector<Ref<ObjectPairSwitch>> switches;
    Event<> onSolved;    ///< Once ever: the place for a reward.
    Event<> onRestored;  ///< At every later start: the place for the solved look.
    std::string prefsKey = "flags.switchPuzzle";

    static void Describe(Schema<AllSwitchesPuzzle>& schema);

    /// False with no switches, or with a missing one.
    bool AllOn() const;
    /// Forgets the solution. If the switches have all been on since the scene loaded, it waits for the next load.
    void ResetPuzzle();

private:
    bool solvedStored = false;
    bool firedThisRun = false;

    void Start() override;
    void Update() override;
};

}  // namespace cw
