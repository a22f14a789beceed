#pragma once

#include "interaction/interactables/interactable.h"

namespace cw {

/// A dazed critter on the ground. Its prefab wires `onInteract` to Collect.
class TaskItemInteractable : public Interactable {
public:
    /// The hint that picking one up completes. The scene's step must have exactly this text, in which the hint panel
    /// names the interact key.
    static constexpr const char* StepText =
        "Bonk a critter in the meadow with a left click, then press {Interact} to pick it up.";

    static void Describe(Schema<TaskItemInteractable>& schema);

    std::string GetPrompt() override;

    /// Moves it into the player's hands. It stays when they cannot take it.
    void Collect();
};

}  // namespace cw
