#pragma once

#include "interaction/interactables/carry/carry_interactable.h"
#include "interaction/interactables/station_interactable.h"

namespace cw {

class CreatureCatcher;

/// Takes the catcher's catch into the hands.
class CollectorPickupInteractable : public Interactable {
public:
    Ref<CreatureCatcher> catcher;  ///< Found when not set.
    int resultValue = 0;
    std::string catchPrompt = CarryInteractable::DefaultTakePrompt;
    std::string emptyPrompt;
    Event<> onCollected;

    static void Describe(Schema<CollectorPickupInteractable>& schema);

    bool HasCatch() const;
    bool IsCatcherArmed() const;

    bool CanInteract() override { return HasCatch(); }
    std::string GetPrompt() override;
    /// Refuses when the hands cannot take the catch.
    bool Interact() override;
    /// Lets the catch go, to nobody.
    void ReleaseCatch();
    /// One repeat tick; returns `resultValue`.
    int RunTick();

private:
    void Awake() override;
};

/// The lever that lets the catcher's catch go.
class CollectorPickupStation : public StationInteractable {
public:
    Ref<CreatureCatcher> catcher;

    static void Describe(Schema<CollectorPickupStation>& schema);

    bool CanInteract() override;
    void Interact() override;
    void OnRepeatTick() override {}
};

}  // namespace cw
