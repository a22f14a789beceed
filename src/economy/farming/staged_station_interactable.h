#pragma once

#include "interaction/interactables/interactable.h"

namespace cw {

class StagedProcessingStation;

/// The one button of a station: it loads, starts or empties it, whichever is next.
class StagedStationInteractable : public Interactable {
public:
    Ref<StagedProcessingStation> station;  ///< The one on its object, when not set.
    bool requireCarried = true;
    std::string needItemPrompt = "Bring a critter, then load it";
    Event<> onLoaded;
    Event<> onStarted;
    Event<> onCollected;
    Event<> onRefused;

    static void Describe(Schema<StagedStationInteractable>& schema);

    bool IsEmpty() const;
    bool IsLoaded() const;
    bool IsFinished() const;

    bool CanInteract() override;
    std::string GetPrompt() override;
    /// Does not raise `onInteract`.
    bool Interact() override;
    bool TryLoad();
    bool TryStart();
    bool TryCollect();

    virtual bool HasRequiredItem() const;
    virtual void ConsumeRequiredItem();

private:
    void Awake() override;
    bool LacksItem() const { return requireCarried && !HasRequiredItem(); }
    bool Report(bool succeeded, const Event<>& onSuccess) const;
};

}  // namespace cw
