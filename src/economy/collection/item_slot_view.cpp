/*
 * Keeps a slot's picture and text in step with its item and turns a click into a refusal, an event
 * or a placement. The item comes from SetItem, from the stored field or, when that is unset as the
 * slot awakes, from itemName through the registry. Awake also looks up the store and the panel
 * that the click path uses.
 */
#include "economy/collection/item_slot_view.h"

#include "core/assets/named_asset_registry.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_store.h"
#include "platform/rendering/texture.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {

void ItemSlotView::Describe(Schema<ItemSlotView>& schema)
{
    schema.Field("iconImage", &ItemSlotView::iconImage);
    schema.Field("nameText", &ItemSlotView::nameText);
    schema.Field("emptySprite", &ItemSlotView::emptySprite);
    schema.Field("item", &ItemSlotView::item);
    schema.Field("itemName", &ItemSlotView::itemName);
    schema.Action("SetItem", &ItemSlotView::SetItem);
    schema.Action("ResolveByName", &ItemSlotView::ResolveByName);
    schema.Action("Refresh", &ItemSlotView::Refresh);
    schema.Action("OnClick", &ItemSlotView::OnClick);
}

void ItemSlotView::SetItem(Ref<ItemDefinition> value)
{
    item = value;
    itemName = item ? item->Name() : "";
    Refresh();
}

void ItemSlotView::ResolveByName()
{
    if (itemName.empty())
        return;
    const auto registry = NamedAssetRegistry::Instance();
    item = registry ? registry->Get(itemName) : nullptr;
    if (!item)
        Log::Warning("{} finds no item \"{}\"", DebugName(), itemName);
    Refresh();
}

// The text shows the item's id, while itemName holds its Name(), which is the key for the
// registry. With neither an item nor an emptySprite the image is left as it is.
void ItemSlotView::Refresh()
{
    if (iconImage && (item || emptySprite))
        iconImage->sprite = item ? item->icon : emptySprite;
    if (nameText && item)
        nameText->text = item->id;
}

// Night is tested before raisesEvent, so after dark an item that only raises an event is refused
// too.
void ItemSlotView::OnClick()
{
    if (!item) {
        Log::Error("{} has no item", DebugName());
    } else if (DayNightCycle::IsNightNow()) {
        // Closed, so that the word that says why is seen.
        SetActive(closeTarget, false);
        if (store)
            store->RefuseAtNight(item);
    } else if (item->raisesEvent) {
        item->RaiseEvent();
        SetActive(closeTarget, false);
    } else {
        BeginPlacing();
    }
}

void ItemSlotView::Awake()
{
    store = ItemStore::Instance();
    closeTarget = transform->Find("../..");
    if (!item)
        ResolveByName();
    Refresh();
}

void ItemSlotView::BeginPlacing()
{
    if (!store)
        store = FindObjectOfType<ItemStore>();
    // Returning here leaves the panel open, since it is closed only once a placement has begun.
    if (!store) {
        Log::Error("{} finds no store to place its item", DebugName());
        return;
    }
    store->StartPlacement(item, gameObject);
    SetActive(closeTarget, false);
    store->placementAllowed = true;
}

}  // namespace cw
