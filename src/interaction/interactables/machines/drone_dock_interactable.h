#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

class CollectorDrone;

/// Where the player unloads the drone. With `useCondition` off it also says where the drone is while that is away.
class DroneDockInteractable : public Interactable {
public:
    Ref<CollectorDrone> drone;  ///< Found when not set.
    std::string readyText = "Unload the drone";
    std::string handsFullText = CarryInteractable::DefaultHandsFullPrompt;
    std::string awayText = "The drone is out hunting\nWait until it lands, then unload it";
    std::string returningText = "The drone is on its way back\nWait until it lands, then unload it";
    Event<> onUnloaded;

    DroneDockInteractable() { useCondition = true; }
    static void Describe(Schema<DroneDockInteractable>& schema);

    bool HasDrone() const { return static_cast<bool>(drone); }
    bool IsReadyToUnload() const;
    bool IsCollecting() const;

    bool CheckCondition() override { return IsReadyToUnload(); }
    std::string GetPrompt() override;
    bool Interact() override;
    /// Sends a waiting drone off, and its catch is lost.
    void ForceRelaunch();

private:
    void Awake() override;
};

}  // namespace cw
