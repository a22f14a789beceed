/*
 * Passes the player's press on to the ItemPedestal that Awake finds on the same object. Without
 * one, GetPrompt falls back to a plain "Collect", while Interact logs an error and returns false.
 */
#include "economy/shop/item_pedestal_interactable.h"

#include "economy/items/item_definition.h"
#include "economy/shop/item_pedestal.h"
#include "platform/scene/schema.h"

namespace cw {

void ItemPedestalInteractable::Describe(Schema<ItemPedestalInteractable>& schema)
{
    using Self = ItemPedestalInteractable;
    schema.Field("customPrompt", &Self::customPrompt);
}

std::string ItemPedestalInteractable::GetPrompt()
{
    if (!customPrompt.empty())
        return customPrompt;
    return pedestal && pedestal->item ? "Collect: " + pedestal->item->id : "Collect";
}

bool ItemPedestalInteractable::Interact()
{
    if (!pedestal) {
        Log::Error("{} has no pedestal to use", DebugName());
        return false;
    }
    // True says that the press reached the pedestal, not that a unit was added.
    pedestal->Use();
    return true;
}

void ItemPedestalInteractable::Awake()
{
    Interactable::Awake();
    pedestal = GetComponent<ItemPedestal>();
    if (!pedestal)
        Log::Error("{} needs an ItemPedestal on its object", DebugName());
}

}  // namespace cw
