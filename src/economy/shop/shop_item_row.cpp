/*
 * Fills one shop row from an item definition and keeps its lock, button and owned mark in step
 * with the player's state. Setup binds the item and the click handler and ends in RefreshLock,
 * which can run again whenever unlocks or ownership change. Ownership is not cached: it is read
 * afresh from the store and from the pedestals in the scene, both for display and when the button
 * is clicked.
 */
#include "economy/shop/shop_item_row.h"

#include "economy/items/item_definition.h"
#include "economy/production/power_grid.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_store.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cw {

void ShopItemRow::Describe(Schema<ShopItemRow>& schema)
{
    schema.Field("iconImage", &ShopItemRow::iconImage);
    schema.Field("nameText", &ShopItemRow::nameText);
    schema.Field("priceText", &ShopItemRow::priceText);
    schema.Field("buyButton", &ShopItemRow::buyButton);
    schema.Field("lockedOverlay", &ShopItemRow::lockedOverlay);
    schema.Field("descriptionText", &ShopItemRow::descriptionText);
    schema.Field("ownedMark", &ShopItemRow::ownedMark);
    schema.Action("RefreshLock", &ShopItemRow::RefreshLock);
    schema.Action("OnBuyClicked", &ShopItemRow::OnBuyClicked);
}

void ShopItemRow::Setup(Ref<ItemDefinition> shownItem, Ref<ShopListView> owningList)
{
    item = shownItem;
    list = owningList;
    if (!item) {
        Log::Error("{} was given no item", DebugName());
        return;
    }
    gameObject->SetName(item->id);
    if (iconImage)
        iconImage->sprite = item->icon;
    if (nameText)
        nameText->text = item->id;
    if (priceText)
        priceText->text = Format("{}", item->price);
    if (buyButton) {
        // Setup may run again on the same row. Without this, the handler would be added twice and
        // one click would buy twice.
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener(this, &ShopItemRow::OnBuyClicked);
    }
    RefreshLock();
}

void ShopItemRow::RefreshLock()
{
    if (!item)
        return;
    ShowDescription();
    const bool unlocked = item->IsUnlocked();
    // A locked item does not count as held here, so its row shows the overlay and a disabled
    // button, and the search for pedestals is spared.
    const bool held = unlocked && IsHeldForGood();
    SetActive(lockedOverlay, !unlocked);
    SetActive(ownedMark, held);
    if (buyButton) {
        buyButton->interactable = unlocked && !held;
        // Without an ownedMark the button of a held item stays visible but disabled, so that
        // something still stands in its place.
        SetActive(buyButton, !held || !ownedMark);
    }
}

void ShopItemRow::ShowDescription()
{
    if (!descriptionText)
        return;
    // One generator too few stops every machine, so the row that sells them says how the yard stands.
    const bool feedsTheGrid = item->prefab && item->prefab->GetComponentInChildren<PowerGenerator>(Include::Inactive);
    const std::string figures = feedsTheGrid ? PowerGrid::Figures() : "";
    descriptionText->text =
        figures.empty() ? item->description : Format("{} Your yard: {}.", item->description, figures);
}

bool ShopItemRow::IsHeldForGood() const
{
    if (!item || !item->keptForGood)
        return false;
    if (ItemStore::Instance() && ItemStore::Instance()->Owns(item))
        return true;
    // Covers the time between purchase and ownership, when the item still lies on a pedestal and
    // the store does not count it as owned.
    return std::ranges::any_of(FindObjectsOfType<ItemPedestal>(),
                               [this](const Ref<ItemPedestal>& pedestal) { return pedestal->item == item; });
}

void ShopItemRow::OnBuyClicked()
{
    // The button only reflects the last RefreshLock, and the schema action can arrive without it,
    // so both conditions are tested again.
    if (item && !item->IsUnlocked())
        Log::Warning("{} is locked", item->id);
    else if (item && IsHeldForGood())
        Log::Warning("{} is kept for good, and one is owned already", item->id);
    else if (item && ItemStore::Instance())
        ItemStore::Instance()->Buy(item);
    else
        Log::Error("{} has no item, or no store to buy it from", DebugName());
}

}  // namespace cw
