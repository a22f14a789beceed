/*
 * Builds the shop's rows by walking the store's catalogue and placing a copy of the row prefab in
 * the container that fits each item's category mask. At start, a routine waits a limited number of
 * frames for the store and then hands over to Refresh, which discards the old rows and makes new
 * ones. RefreshLocks is the lighter path: it keeps the rows and lets each update itself. Once
 * found, the store is remembered until ForceRefresh drops it.
 */
#include "economy/shop/shop_list_view.h"

#include "economy/items/item_definition.h"
#include "economy/shop/item_store.h"
#include "economy/shop/shop_item_row.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void ShopListView::Describe(Schema<ShopListView>& schema)
{
    schema.Field("rowPrefab", &ShopListView::rowPrefab);
    schema.Field("categories", &ShopListView::categories);
    schema.Field("categoryLabel", &ShopListView::categoryLabel);
    schema.Field("buildOnStart", &ShopListView::buildOnStart);
    schema.Field("maxWaitFrames", &ShopListView::maxWaitFrames);
    schema.Field("verbose", &ShopListView::verbose);
    schema.Action("Refresh", &ShopListView::Refresh);
    schema.Action("ForceRefresh", &ShopListView::ForceRefresh);
    schema.Action("RefreshLocks", &ShopListView::RefreshLocks);
}

void ShopListView::Refresh()
{
    // The exchange empties the member before the loop, so no destroyed row stays in it even if an
    // early return below ends the rebuild.
    for (const Ref<ShopItemRow>& row : std::exchange(rows, {}))
        if (row)
            Destroy(row->gameObject);
    if (categories.empty() || !GetStore()) {
        Log::Error("{} needs categories and a store", DebugName());
        return;
    }
    if (store->catalogue.empty()) {
        Log::Warning("The store's catalogue is empty");
        return;
    }

    for (const Ref<ItemDefinition>& item : store->catalogue) {
        // An empty entry or an item without a container costs only its own row; the loop goes on
        // with the rest.
        if (!item)
            Log::Warning("The store's catalogue has an empty entry");
        else if (const auto container = ContainerFor(item->categoryMask))
            CreateRow(item, container);
    }
    if (verbose)
        Log::Info("{} has {} rows", DebugName(), rows.size());
    isBuilt = true;
}

void ShopListView::ForceRefresh()
{
    store = nullptr;
    Refresh();
}

void ShopListView::RefreshLocks()
{
    for (const Ref<ShopItemRow>& row : rows)
        if (row)
            row->RefreshLock();
    if (verbose)
        Log::Info("{} refreshed its locks", DebugName());
}

Ref<ItemStore> ShopListView::GetStore()
{
    // The scene is searched only when no instance is registered.
    if (!store)
        store = ItemStore::Instance() ? ItemStore::Instance() : FindObjectOfType<ItemStore>();
    return store;
}

Ref<Transform> ShopListView::ContainerFor(int category) const
{
    const auto container = FirstContainerFor(categories, category);
    if (!container && verbose)
        Log::Warning("{} has no container for category {}", DebugName(), category);
    return container ? container->transform : nullptr;
}

void ShopListView::Start()
{
    if (buildOnStart)
        StartRoutine(WaitForStoreRoutine());
}

Routine ShopListView::WaitForStoreRoutine()
{
    // The first look comes before any wait. With maxWaitFrames at 10 there are ten looks, one
    // frame apart; at 0 the error follows at once.
    for (int attempts = 0; attempts < maxWaitFrames; ++attempts) {
        if (GetStore()) {
            Refresh();
            co_return;
        }
        co_await NextFrame{};
    }
    Log::Error("{} found no store in {} frames", DebugName(), maxWaitFrames);
}

void ShopListView::CreateRow(Ref<ItemDefinition> item, Ref<Transform> container)
{
    // Checking the prefab before copying it ensures that the copy has the component on which Setup
    // is called below.
    if (!rowPrefab || !rowPrefab->GetComponent<ShopItemRow>()) {
        Log::Error("{} needs a prefab with a ShopItemRow", DebugName());
        return;
    }
    rows.push_back(Instantiate(rowPrefab, container)->GetComponent<ShopItemRow>());
    rows.back()->Setup(item, this);
}

}  // namespace cw
