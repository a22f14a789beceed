/*
 * Holds one shop item on a pedestal and hands it to the collection when used. The item is set
 * directly, looked up by instance id in the store, or resolved at Start from a saved name. Use
 * adds it to the CollectionDisplay, starts the delayed icon, shows a hint the first time, takes
 * the pedestal out of the save system and lastly raises onUsed. Item and name have to agree, since
 * the name is what is saved.
 */
#include "economy/shop/item_pedestal.h"

#include "core/assets/named_asset_registry.h"
#include "core/save/save_attributes.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_store.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"

namespace cw {

ItemPedestal::ItemPedestal() : iconTag(CollectionDisplay::DefaultIconTag) {}

void ItemPedestal::Describe(Schema<ItemPedestal>& schema)
{
    schema.Field("item", &ItemPedestal::item);
    // The one field with the save attribute: a save holds the name, and ResolveItem turns it back
    // into an item.
    schema.Field("itemName", &ItemPedestal::itemName, SaveFieldAttribute{});
    schema.Field("effectPrefab", &ItemPedestal::effectPrefab);
    schema.Field("iconTag", &ItemPedestal::iconTag);
    schema.Field("iconDelay", &ItemPedestal::iconDelay);
    schema.Field("hintPrefab", &ItemPedestal::hintPrefab);
    schema.Field("onUsed", &ItemPedestal::onUsed);
    schema.Action("SetItem", &ItemPedestal::SetItem);
    schema.Action("SetItemByInstanceId", &ItemPedestal::SetItemByInstanceId);
    schema.Action("ResolveItem", &ItemPedestal::ResolveItem);
    schema.Action("NameAfterItem", &ItemPedestal::NameAfterItem);
    schema.Action("Use", &ItemPedestal::Use);
    schema.Action("ShowHintOnce", &ItemPedestal::ShowHintOnce);
}

void ItemPedestal::SetItem(Ref<ItemDefinition> value)
{
    item = value;
    // Clearing the item clears the name as well, so that ResolveItem does not bring the old item
    // back.
    itemName = item ? item->Name() : "";
}

void ItemPedestal::SetItemByInstanceId(ObjectId instanceId)
{
    catalogueInstanceId = instanceId;
    if (const auto store = ItemStore::Instance()) {
        // If the store finds nothing, this clears the item and the name held before.
        SetItem(store->FindByInstanceId(instanceId));
        Log::Info("{} looked up the instance id {}: {}", DebugName(), instanceId, item ? item->id : "no such item");
    } else {
        Log::Error("{} cannot look up an item without a store", DebugName());
    }
}

void ItemPedestal::ResolveItem()
{
    if (itemName.empty())
        return;
    const auto registry = NamedAssetRegistry::Instance();
    // The asset registry is asked first, and the store only when that gives nothing. A failed
    // search leaves item empty but keeps itemName, so a later call can try again.
    item = registry ? registry->Get(itemName) : nullptr;
    if (!item && ItemStore::Instance())
        item = ItemStore::Instance()->FindByName(itemName);
    if (!item)
        Log::Warning("{} finds no item \"{}\"", DebugName(), itemName);
}

void ItemPedestal::NameAfterItem()
{
    if (!item)
        return;
    // The object is labelled with the item's id, but itemName takes its Name(), which is what
    // ResolveItem searches by.
    gameObject->SetName(Format("Pedestal ({})", item->id));
    itemName = item->Name();
}

void ItemPedestal::Use()
{
    // A parcel switches its pedestal off as it is opened, so that nothing opens it again in the moment that it lingers.
    if (!Enabled()) {
        Log::Info("{} was switched off, and gives nothing more", DebugName());
        return;
    }
    // Without a store the unit would have nowhere to go, so the pedestal must stay.
    if (!item || !ItemStore::Instance()) {
        Log::Error("{} has no item, or no store to hand it to", DebugName());
        return;
    }
    // A missing icon is only reported; the item is still handed over.
    if (!item->icon)
        Log::Warning("{} has no icon", item->id);
    CollectionDisplay::Add(item);
    // Returns to Use at its first wait. The routine reads item after the delay, so an item changed
    // meanwhile changes the icon shown.
    StartRoutine(IconRoutine());
    ShowHintOnce();
    if (effectPrefab)
        Instantiate(effectPrefab, transform->Position(), Quaternion::Identity);
    Log::Info("Collected {}", item->id);
    if (const auto saved = GetComponent<SaveableEntity>())
        SaveSystem::Unregister(saved);
    // Raised last, so that handlers find the item added and the pedestal out of the save system.
    onUsed.Invoke();
}

void ItemPedestal::ShowHintOnce()
{
    constexpr const char* hintShownKey = "pedestal.hintShown";
    // The key is shared by all pedestals, so the hint comes once for a set of preferences, not
    // once for each pedestal.
    if (PlayerPrefs::HasKey(hintShownKey))
        return;
    if (hintPrefab)
        Instantiate(hintPrefab);
    else
        Log::Warning("{} has no hint to show", DebugName());
    PlayerPrefs::SetInt(hintShownKey, 1);
    PlayerPrefs::Save();
}

void ItemPedestal::Start()
{
    // An item that is already set takes precedence over the name.
    if (!item)
        ResolveItem();
    if (item)
        Log::Info("{} holds {}", DebugName(), item->id);
    else
        Log::Warning("{} holds nothing", DebugName());
}

Routine ItemPedestal::IconRoutine()
{
    co_await WaitForSeconds{iconDelay};
    // When several objects carry the tag, the last one returned gets the icon. The test for an
    // empty list comes first, as back() needs at least one element.
    const auto targets = GameObject::FindAllWithTag(iconTag);
    if (!item || !item->icon || targets.empty())
        Log::Warning("{} has no icon, or nothing tagged {} to show it on", DebugName(), iconTag);
    else if (const auto image = targets.back()->GetComponent<Image>())
        image->sprite = item->icon;
    else
        Log::Error("{} is tagged {} but has no image", targets.back()->Path(), iconTag);
}

}  // namespace cw
