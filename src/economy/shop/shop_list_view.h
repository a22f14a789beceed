#pragma once

#include "economy/collection/category_entry.h"
#include "platform/scene/behaviour.h"

namespace cw {

class ItemDefinition;
class ItemStore;
class ShopItemRow;

/// The shop's rows: one for each item of the store's catalogue, in the container of its category.
class ShopListView : public Behaviour {
public:
    using CategoryEntry = cw::CategoryEntry;

    Ref<GameObject> rowPrefab;
    std::vector<CategoryEntry> categories;  ///< Tried in order. An item that none takes gets no row.
    Ref<Text> categoryLabel;
    bool buildOnStart = true;
    int maxWaitFrames = 10;  ///< For the store to appear.
    bool verbose = false;

    static void Describe(Schema<ShopListView>& schema);

    bool IsBuilt() const { return isBuilt; }
    /// Builds all rows anew.
    void Refresh();
    /// The same, after looking for the store again.
    void ForceRefresh();
    void RefreshLocks();
    Ref<ItemStore> GetStore();
    Ref<Transform> ContainerFor(int category) const;
    void UpdateLabel() { UpdateCategoryCaption(categories, categoryLabel, currentContainer); }

private:
    void Start() override;
    void Update() override { UpdateLabel(); }
    Routine WaitForStoreRoutine();
    void CreateRow(Ref<ItemDefinition> item, Ref<Transform> container);

    std::vector<Ref<ShopItemRow>> rows;
    bool isBuilt = false;
    Ref<ItemStore> store;
    Ref<GameObject> currentContainer;
};

}  // namespace cw
