#pragma once

#include "interaction/interactables/station_interactable.h"

namespace cw {

class FlyCameraController;

/// Takes the flyer's catch into the player's hands.
class HandOverStation : public StationInteractable {
public:
    Ref<FlyCameraController> flyCamera;  ///< The one on this object or above it, when not set.
    std::string promptText = "Take the catch";
    std::string unavailablePromptText = "The flyer holds nothing";
    std::string handOverActionName = Actions::Interact;

    static void Describe(Schema<HandOverStation>& schema);

    bool CanInteract() override;
    std::string GetPrompt() override;
    /// The flyer keeps its catch when the hands cannot take it.
    void Interact() override;
    void OnRepeatTick() override {}

private:
    void Awake() override;
};

}  // namespace cw
