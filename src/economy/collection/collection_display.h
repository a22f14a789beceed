#pragma once

#include "platform/scene/singleton.h"

#include <map>

namespace cw {

class CategoryContainerMap;
class ItemDefinition;
class ItemSlotView;
class Text;

/// Shows the store's owned items as slots, one for each stack, and is how the rest of the game adds and spends them.
/// It destroys everything under its containers when it rebuilds.
class CollectionDisplay : public Behaviour, public Singleton<CollectionDisplay> {
public:
    static constexpr const char* DefaultIconTag = "ItemIcon";

    Ref<GameObject> slotPrefab;
    Ref<Transform> defaultParent;  ///< For items that no container takes.
    std::string iconTag = DefaultIconTag;
    std::string countTag = "ItemCount";
    int maxPerVisual = 100;
    bool hideSingleCount = true;
    Ref<CategoryContainerMap> containerMap;
    bool alwaysRebuild = false;

    static void Describe(Schema<CollectionDisplay>& schema);

    /// Each of these stores the owned list at once. Without an item or a store they log an error.
    static void Add(Ref<ItemDefinition> item);
    static void Remove(Ref<ItemDefinition> item) { RemoveCount(item, 1); }
    /// Removes as many as there are, and warns when that is too few.
    static void RemoveCount(Ref<ItemDefinition> item, int count);
    static void ClearAll();
    static bool Has(Ref<ItemDefinition> item) { return CountOf(item) > 0; }
    static int CountOf(Ref<ItemDefinition> item);
    static void RefreshInstance();

    void Refresh();
    int DisplayedCount(Ref<ItemDefinition> item) const;

private:
    struct VisualEntry {
        Ref<GameObject> visualObject;
        Ref<ItemSlotView> slot;
        Ref<Text> countLabel;
        int count = 0;
    };
    struct ItemCount {
        Ref<ItemDefinition> item;
        int count = 0;
    };
    using Counts = std::vector<ItemCount>;

    void Awake() override;
    void Start() override;
    static Counts CountUnits(const std::vector<Ref<ItemDefinition>>& units);
    static Ref<Transform> FindChildWithTag(const Transform& parent, const std::string& tag);
    void Rebuild(const Counts& counts);
    void UpdateCounts(const Counts& counts);
    void RebuildItem(Ref<ItemDefinition> item, int count);
    void CreateVisual(Ref<ItemDefinition> item, int count);
    Ref<Transform> ParentFor(int category) const;
    void SetIcon(const Transform& visual, const ItemDefinition& item) const;
    Ref<Text> FindCountLabel(const Transform& visual) const;
    void SetCountLabel(Ref<Text> label, int count) const;
    void ClearVisuals();

    std::map<ObjectId, std::vector<VisualEntry>> visuals;  ///< By item.
};

}  // namespace cw
