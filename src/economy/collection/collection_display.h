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
///
/// Slots keep their places: a kind that runs out leaves an empty place, so that those after it do not move under the
/// pointer, and the next new kind on that shelf takes the first empty place. Empty places at a shelf's end go. The
/// places are stored with the preferences, so that they are the same at the next start.
class CollectionDisplay : public Behaviour, public Singleton<CollectionDisplay> {
public:
    static constexpr const char* DefaultIconTag = "ItemIcon";
    static constexpr const char* PlacesKey = "collection.places";

    Ref<GameObject> slotPrefab;
    Ref<Transform> defaultParent;  ///< For items that no container takes.
    std::string iconTag = DefaultIconTag;
    std::string countTag = "ItemCount";
    int maxPerVisual = 100;
    bool hideSingleCount = true;
    Ref<CategoryContainerMap> containerMap;
    bool alwaysRebuild = false;
    Ref<GameObject> emptyPlacePrefab;  ///< Marks a place whose kind ran out. Optional.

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
    /// The kinds shown under a container, in the order of their places; an empty place is null.
    std::vector<Ref<ItemDefinition>> PlacesUnder(Ref<Transform> container) const;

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

    struct Place {
        Ref<Transform> parent;
        Ref<ItemDefinition> item;  ///< Null for an empty place.
    };

    /// Where each kind goes, from where they were and what is owned now.
    void ArrangePlaces(const Counts& counts);
    /// Those of the last run, once, before the first arrangement. Preferences from before they were stored have none.
    void LoadPlaces();
    void StorePlaces();
    Ref<Transform> ShelfNamed(std::string_view name) const;

    std::map<ObjectId, std::vector<VisualEntry>> visuals;  ///< By item.
    std::vector<Place> places;                             ///< In the order of the slots, shelf by shelf.
    bool placesLoaded = false;
    std::string storedPlaces;
};

}  // namespace cw
