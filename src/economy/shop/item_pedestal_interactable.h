#pragma once

#include "interaction/interactables/interactable.h"

namespace cw {

class ItemPedestal;

/// Lets the player use the pedestal on the same object.
class ItemPedestalInteractable : public Interactable {
public:
    std::string customPrompt;  ///< When empty, the prompt names the item.

    static void Describe(Schema<ItemPedestalInteractable>& schema);

    std::string GetPrompt() override;
    bool Interact() override;

private:
    void Awake() override;

    Ref<ItemPedestal> pedestal;
};

}  // namespace cw
