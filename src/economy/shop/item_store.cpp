/*
 * Takes money for items and gates, and keeps the owned units in step with one comma-separated
 * string in PlayerPrefs. Buy only puts a filled pedestal at the delivery point; it adds nothing to
 * ownedItems. AddOwned, RemoveOwnedUnits and ClearOwned each end in SaveInventory, which rebuilds
 * ownedNames and the string from ownedItems, and Awake turns the string back into items through
 * the catalogue. Gates bypass that list and have one PlayerPrefs key per price. Update also drives
 * a placement under way, frame by frame.
 */
#include "economy/shop/item_store.h"

#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_pedestal.h"
#include "economy/wallet/money_wallet.h"
#include "platform/input/input.h"
#include "platform/rendering/material.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

#include <sstream>

namespace cw {
namespace {

constexpr const char* InventoryKey = "store.owned";
constexpr float FirstRefreshDelay = 0.1f;

// Null entries are skipped before the predicate runs, so it can take a reference. When several
// items match, the first in catalogue order wins.
template <class Predicate>
Ref<ItemDefinition> FirstItem(const ItemStore::Items& items, Predicate matches)
{
    const auto match = std::ranges::find_if(items, [&](const auto& item) { return item && matches(*item); });
    return match == items.end() ? nullptr : *match;
}

}  // namespace

void ItemStore::Describe(Schema<ItemStore>& schema)
{
    schema.Field("catalogue", &ItemStore::catalogue);
    schema.Field("shopPanel", &ItemStore::shopPanel);
    schema.Field("placementCamera", &ItemStore::placementCamera);
    schema.Field("placementUi", &ItemStore::placementUi);
    schema.Field("previewMaterial", &ItemStore::previewMaterial);
    schema.Field("reasonText", &ItemStore::reasonText);
    schema.Field("inventoryPanel", &ItemStore::inventoryPanel);
    schema.Field("pedestalPrefab", &ItemStore::pedestalPrefab);
    schema.Field("unlockTarget200", &ItemStore::unlockTarget200);
    schema.Field("unlockTarget300", &ItemStore::unlockTarget300);
    schema.Field("unlockTarget400", &ItemStore::unlockTarget400);
    schema.Field("deliveryPoint", &ItemStore::deliveryPoint);
    schema.Field("onPlaced", &ItemStore::onPlaced);
    schema.Field("onUnlock200Bought", &ItemStore::onUnlock200Bought);
    schema.Field("onUnlock300Bought", &ItemStore::onUnlock300Bought);
    schema.Field("onUnlock400Bought", &ItemStore::onUnlock400Bought);
    schema.Field("placementRange", &ItemStore::placementRange);
    schema.Field("rotationSpeed", &ItemStore::rotationSpeed);
    schema.Field("placementMask", &ItemStore::placementMask);
    schema.Field("placementAllowed", &ItemStore::placementAllowed);
    schema.Field("onBought", &ItemStore::onBought);
    schema.Field("onRefused", &ItemStore::onRefused);
    schema.Field("onAbandoned", &ItemStore::onAbandoned);
    schema.Field("onRefusedAtNight", &ItemStore::onRefusedAtNight);
    schema.Action("Buy", &ItemStore::Buy);
    schema.Action("BuyUnlock200", &ItemStore::BuyUnlock200);
    schema.Action("BuyUnlock300", &ItemStore::BuyUnlock300);
    schema.Action("BuyUnlock400", &ItemStore::BuyUnlock400);
    schema.Action("AddOwned", &ItemStore::AddOwned);
    schema.Action("RemoveOwned", &ItemStore::RemoveOwned);
    schema.Action("ClearOwned", &ItemStore::ClearOwned);
    schema.Action("SaveInventory", &ItemStore::SaveInventory);
    schema.Action("LoadInventory", &ItemStore::LoadInventory);
    schema.Action("ResetInventory", &ItemStore::ResetInventory);
    schema.Action("EndPlacement", &ItemStore::EndPlacement);
    schema.Action("Abandon", &ItemStore::Abandon);
    schema.Action("ApplyTint", &ItemStore::ApplyTint);
}

void ItemStore::Buy(Ref<ItemDefinition> item)
{
    const auto wallet = MoneyWallet::Instance();
    // All conditions are checked before TrySpend, because nothing below gives the money back.
    if (!item || !wallet || !CanDeliver()) {
        Log::Error("Buying needs an item, a wallet, a delivery point and a prefab with an ItemPedestal");
        return;
    }
    if (!wallet->TrySpend(static_cast<float>(item->price))) {
        Log::Warning("{} costs {}, but the balance is {}", item->id, item->price, wallet->Money());
        onRefused.Invoke();
        return;
    }
    const auto pedestal = Instantiate(pedestalPrefab, deliveryPoint->Position(), deliveryPoint->Rotation());
    // The component is there because CanDeliver found it on the prefab. The item is set before the
    // events fire, so a handler of onBought finds the pedestal filled.
    pedestal->GetComponent<ItemPedestal>()->SetItem(item);
    Log::Info("Bought {}", item->id);
    onBought.Invoke();
    item->onBought.Invoke();
}

Ref<ItemDefinition> ItemStore::FindByName(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    // The whole catalogue is searched by name before an id is tried, so when one item's name
    // equals another's id, the name wins.
    const auto named = FirstItem(catalogue, [&](const ItemDefinition& item) { return item.Name() == name; });
    return named ? named : FindById(name);
}

Ref<ItemDefinition> ItemStore::FindById(const std::string& id) const
{
    return FirstItem(catalogue, [&](const ItemDefinition& item) { return item.id == id; });
}

Ref<ItemDefinition> ItemStore::FindByInstanceId(ObjectId instanceId) const
{
    return FirstItem(catalogue, [&](const Object& item) { return item.InstanceId() == instanceId; });
}

void ItemStore::AddOwned(Ref<ItemDefinition> item)
{
    if (!item)
        return;
    ownedItems.push_back(item);
    SaveInventory();
    Log::Info("Added {}; {} units are owned", item->id, OwnedCount());
}

void ItemStore::AddOwnedById(ObjectId instanceId)
{
    if (const auto item = FindByInstanceId(instanceId))
        AddOwned(item);
    else
        Log::Warning("The catalogue has no item with the instance id {}", instanceId);
}

int ItemStore::RemoveOwnedUnits(Ref<ItemDefinition> item, int count)
{
    if (!item)
        return 0;
    int removed = 0;
    // The counter rises inside the predicate, only for a match and only while it is below count,
    // so the oldest units go first. With A, B, A, A and a count of 2, the first two A go, B and A
    // stay, and 2 is returned. A count of 0 or less removes nothing.
    std::erase_if(ownedItems, [&](const auto& unit) { return unit == item && removed < count && ++removed > 0; });
    SaveInventory();
    Log::Info("Removed {} of {}", removed, item->id);
    return removed;
}

void ItemStore::ClearOwned()
{
    ownedItems.clear();
    SaveInventory();
}

int ItemStore::CountOwned(Ref<ItemDefinition> item) const
{
    return item ? static_cast<int>(std::ranges::count(ownedItems, item)) : 0;
}

bool ItemStore::OwnsById(ObjectId instanceId) const
{
    return std::ranges::count(ownedItems, instanceId, &Ref<ItemDefinition>::Id) > 0;
}

void ItemStore::SaveInventory()
{
    ownedNames.clear();
    std::string joined;
    // The separator is chosen before emplace_back runs, so the first name gets none: two units
    // named Lamp and one named Chair give "Lamp,Lamp,Chair". Null units are left out.
    for (const auto& item : ownedItems)
        if (item)
            joined.append(ownedNames.empty() ? "" : ",").append(ownedNames.emplace_back(item->Name()));
    PlayerPrefs::SetString(InventoryKey, joined);
    PlayerPrefs::Save();
    Log::Info("Stored {} owned units: {}", ownedNames.size(), joined);
}

void ItemStore::LoadInventory()
{
    ownedItems.clear();
    ownedNames.clear();
    std::istringstream stored(PlayerPrefs::GetString(InventoryKey));
    // In "Lamp,,Chair" the middle piece is empty; FindByName gives null for it, and it is dropped
    // without a warning. An empty string ends the loop before its first pass.
    for (std::string name; std::getline(stored, name, ',');) {
        if (const auto item = FindByName(name)) {
            ownedItems.push_back(item);
            ownedNames.push_back(name);
        } else if (!name.empty()) {
            Log::Warning("The owned item \"{}\" is not in the catalogue", name);
        }
    }
    Log::Info("Loaded {} owned units", OwnedCount());
}

void ItemStore::ResetInventory()
{
    // This removes the key itself, whereas ClearOwned stores an empty string under it. The unlock
    // flags have keys of their own and stay.
    PlayerPrefs::DeleteKey(InventoryKey);
    PlayerPrefs::Save();
    ownedItems.clear();
    ownedNames.clear();
    Log::Info("The inventory was reset");
}

void ItemStore::Awake()
{
    if (ClaimInstanceOrDestroy())
        LoadInventory();
    else
        Log::Warning("{} is a second store, and is removed", DebugName());
}

void ItemStore::Start()
{
    // The price identifies a gate: 200 gives the key store.unlock200. These three must match the
    // prices in BuyUnlock200 to BuyUnlock400, and changing one means that a gate bought at the old
    // price no longer counts as bought.
    for (const auto& [price, target] :
         {std::pair(200, unlockTarget200), {300, unlockTarget300}, {400, unlockTarget400}})
        if (PlayerPrefs::HasKey(UnlockFlagKey(price)))
            SetActive(target, true);
    Invoke(&ItemStore::RefreshCollection, FirstRefreshDelay);
}

void ItemStore::Update()
{
    // While the game is paused, the collection would open behind the pause menu.
    if (Input::GetKeyDown(KeyCode::Tab) && Time::Scale() > 0) {
        // The placement ends first. That clears isPlacing, so UpdatePlacement does not run below
        // and show placementUi again.
        if (isPlacing)
            EndPlacement(true);
        if (inventoryPanel)
            inventoryPanel->SetActive(!inventoryPanel->ActiveInHierarchy());
    }
    if (isPlacing)
        UpdatePlacement();
}

void ItemStore::OnApplicationPause(bool paused)
{
    if (paused)
        OnApplicationQuit();
}

void ItemStore::OnApplicationQuit()
{
    // A second store never loaded the list, so saving from it would overwrite the stored units
    // with its own empty list.
    if (Instance() == this)
        SaveInventory();
}

bool ItemStore::CanDeliver() const
{
    return deliveryPoint && pedestalPrefab && pedestalPrefab->GetComponent<ItemPedestal>();
}

void ItemStore::BuyUnlock(int price, Ref<GameObject> target, const Event<>& onUnlockBought)
{
    const auto wallet = MoneyWallet::Instance();
    // The flag is checked before the money, so a second press on a bought gate costs nothing.
    // Neither cause of this early return raises onRefused.
    if (!wallet || PlayerPrefs::HasKey(UnlockFlagKey(price)))
        return;
    if (!wallet->TrySpend(static_cast<float>(price)))
        return onRefused.Invoke();
    SetActive(target, true);
    // The flag is stored before the event fires, so a handler already sees the gate as bought.
    // Start tests only that the key exists, not its value.
    PlayerPrefs::SetString(UnlockFlagKey(price), PurchasedMarker);
    PlayerPrefs::Save();
    onUnlockBought.Invoke();
    Log::Info("Bought the unlock for {}", price);
}

void ItemStore::RefreshCollection()
{
    if (CollectionDisplay::Instance())
        CollectionDisplay::RefreshInstance();
}

}  // namespace cw
