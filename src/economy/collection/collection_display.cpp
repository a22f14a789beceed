/*
 * Shows the items that the store counts as owned, as slots on shelves, which are the containers of
 * the map or the default parent. Changes go to the store first and then through Refresh, which
 * counts the units and either adjusts the labels or rebuilds every shelf. A rebuild follows the
 * list of places, which remembers where each kind stood, gaps included, and is kept in
 * PlayerPrefs. One place stands for a kind, which may fill several slots of up to maxPerVisual
 * units. The visuals map, keyed by item id, holds the slots now on show.
 */
#include "economy/collection/collection_display.h"

#include "economy/collection/category_container_map.h"
#include "economy/collection/item_slot_view.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_store.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <sstream>

namespace cw {
namespace {

constexpr float FirstRefreshDelay = 0.2f;

bool CanChange(const Ref<ItemDefinition>& item)
{
    if (!item || !ItemStore::Instance())
        Log::Error("Changing the collection needs an item and a store");
    return item && ItemStore::Instance();
}

void DestroyChildren(const Transform& parent)
{
    // Destroyed at once, because Rebuild fills the same parents straight afterwards and the old
    // children would still count in the sibling order.
    for (const Ref<Transform>& child : parent.Children())
        DestroyImmediate(child->gameObject);
}

}  // namespace

void CollectionDisplay::Describe(Schema<CollectionDisplay>& schema)
{
    schema.Field("slotPrefab", &CollectionDisplay::slotPrefab);
    schema.Field("defaultParent", &CollectionDisplay::defaultParent);
    schema.Field("iconTag", &CollectionDisplay::iconTag);
    schema.Field("countTag", &CollectionDisplay::countTag);
    schema.Field("maxPerVisual", &CollectionDisplay::maxPerVisual);
    schema.Field("hideSingleCount", &CollectionDisplay::hideSingleCount);
    schema.Field("containerMap", &CollectionDisplay::containerMap);
    schema.Field("alwaysRebuild", &CollectionDisplay::alwaysRebuild);
    schema.Field("emptyPlacePrefab", &CollectionDisplay::emptyPlacePrefab);
    schema.Action("Add", &CollectionDisplay::Add);
    schema.Action("Remove", &CollectionDisplay::Remove);
    schema.Action("ClearAll", &CollectionDisplay::ClearAll);
    schema.Action("RefreshInstance", &CollectionDisplay::RefreshInstance);
    schema.Action("Refresh", &CollectionDisplay::Refresh);
    // RebuildItem takes maxPerVisual off the count until nothing is left, which would never end at
    // 0.
    schema.Check([](const CollectionDisplay& display) {
        return std::string(display.maxPerVisual < 1 ? "maxPerVisual must be 1 or more" : "");
    });
}

void CollectionDisplay::Add(Ref<ItemDefinition> item)
{
    if (!CanChange(item))
        return;
    ItemStore::Instance()->AddOwned(item);
    RefreshInstance();
}

void CollectionDisplay::RemoveCount(Ref<ItemDefinition> item, int count)
{
    if (!CanChange(item))
        return;
    // A partial removal stands: if the store reports 3 of 5, that is a warning, and the display is
    // still refreshed.
    if (const int removed = ItemStore::Instance()->RemoveOwnedUnits(item, count); removed < count)
        Log::Warning("Only {} of {} could be removed", removed, item->id);
    RefreshInstance();
}

void CollectionDisplay::ClearAll()
{
    if (!ItemStore::Instance()) {
        Log::Error("There is no store whose items could be cleared");
        return;
    }
    ItemStore::Instance()->ClearOwned();
    RefreshInstance();
}

int CollectionDisplay::CountOf(Ref<ItemDefinition> item)
{
    return ItemStore::Instance() ? ItemStore::Instance()->CountOwned(item) : 0;
}

void CollectionDisplay::RefreshInstance()
{
    if (Instance())
        Instance()->Refresh();
    else
        Log::Error("There is no collection to refresh");
}

void CollectionDisplay::Refresh()
{
    if (!ItemStore::Instance()) {
        Log::Error("{} has no store to show", DebugName());
        return;
    }
    const Counts counts = CountUnits(ItemStore::Instance()->GetOwnedCopy());
    // Counts holds each kind once, so equal sizes and every kind found mean that the two sets are
    // the same.
    const bool sameItems =
        counts.size() == visuals.size() &&
        std::ranges::all_of(counts, [this](const ItemCount& each) { return visuals.contains(each.item.Id()); });
    // An empty collection is always rebuilt, which also clears children of the shelves that
    // `visuals` does not know.
    if (alwaysRebuild || counts.empty() || !sameItems)
        Rebuild(counts);
    else
        UpdateCounts(counts);
}

int CollectionDisplay::DisplayedCount(Ref<ItemDefinition> item) const
{
    int total = 0;
    // Uses find, since a key added by a mere question would look to Refresh like a kind on show.
    if (const auto stacks = visuals.find(item.Id()); stacks != visuals.end())
        for (const VisualEntry& stack : stacks->second)
            total += stack.count;
    return total;
}

void CollectionDisplay::Awake()
{
    if (!ClaimInstanceOrDestroy())
        Log::Warning("{} is a second collection, and is removed", DebugName());
}

void CollectionDisplay::Start()
{
    Invoke(&CollectionDisplay::Refresh, FirstRefreshDelay);
}

CollectionDisplay::Counts CollectionDisplay::CountUnits(const std::vector<Ref<ItemDefinition>>& units)
{
    // Kinds keep the order in which they first appear: belt, saw, belt gives belt 2, saw 1. Null
    // units match nothing and are left out.
    Counts counts;
    for (const Ref<ItemDefinition>& unit : units) {
        const auto known = std::ranges::find(counts, unit, &ItemCount::item);
        if (known != counts.end())
            ++known->count;
        else if (unit)
            counts.push_back({unit, 1});
    }
    return counts;
}

Ref<Transform> CollectionDisplay::FindChildWithTag(const Transform& parent, const std::string& tag)
{
    // Inactive children count too, as a label hidden for a single unit must still be found. The
    // parent itself does not.
    for (const Ref<Transform>& each : parent.GetComponentsInChildren<Transform>(Include::Inactive))
        if (each != &parent && each->CompareTag(tag))
            return each;
    Log::Warning("{} has nothing tagged {}", parent.gameObject->Path(), tag);
    return nullptr;
}

void CollectionDisplay::Rebuild(const Counts& counts)
{
    ClearVisuals();
    // Must come before the loop: afterwards every item in `places` is owned, so the lookup of its
    // count below cannot fail.
    ArrangePlaces(counts);
    for (const Place& place : places) {
        // A gap gets an object of its own, so that the slots after it keep their position on the
        // shelf.
        if (!place.item) {
            if (emptyPlacePrefab)
                Instantiate(emptyPlacePrefab, place.parent)->SetName("Empty place");
            else
                GameObject::Create("Empty place", place.parent);
            continue;
        }
        const int count = std::ranges::find(counts, place.item, &ItemCount::item)->count;
        RebuildItem(place.item, count);
    }
    Log::Info("The collection shows {} kinds of item", counts.size());
}

void CollectionDisplay::ArrangePlaces(const Counts& counts)
{
    // Read once, at the first rebuild and not in Awake, because LoadPlaces needs the store, which
    // Refresh has checked by then.
    if (!std::exchange(placesLoaded, true))
        LoadPlaces();
    const auto owned = [&](const Ref<ItemDefinition>& item) {
        return item && std::ranges::find(counts, item, &ItemCount::item) != counts.end();
    };
    // Kinds no longer owned leave a gap, and so do those whose shelf is gone; the latter are
    // placed anew below.
    for (Place& place : places)
        if (!owned(place.item) || !place.parent)
            place.item = nullptr;
    for (const auto& [item, count] : counts) {
        if (std::ranges::find(places, item, &Place::item) != places.end())
            continue;
        const Ref<Transform> parent = ParentFor(item->categoryMask);
        // A new kind fills the first gap on its own shelf before the shelf grows. With A, a gap
        // and C, a new D goes between A and C.
        const auto empty =
            std::ranges::find_if(places, [&](const Place& place) { return !place.item && place.parent == parent; });
        if (empty != places.end())
            empty->item = item;
        else
            places.push_back({parent, item});
    }
    // An empty place that nothing follows on its shelf moves nothing. A kind without a shelf still has a place.
    std::vector<Place> kept;
    for (auto place = places.begin(); place != places.end(); ++place) {
        // Only a later item on the same shelf counts, so a run of gaps at the end goes as a whole:
        // A, gap, gap becomes A, while A, gap, C stays.
        const bool followed = std::any_of(std::next(place), places.end(), [&](const Place& later) {
            return later.parent == place->parent && later.item;
        });
        if (place->item || (place->parent && followed))
            kept.push_back(*place);
    }
    places = std::move(kept);
    StorePlaces();
}

void CollectionDisplay::LoadPlaces()
{
    // Each place is written as its shelf and its kind, "Factory/belt", and an empty one as its shelf alone.
    std::istringstream stored(storedPlaces = PlayerPrefs::GetString(PlacesKey));
    // Places are split at commas and then at the first slash. Names must therefore hold no comma,
    // and shelf names no slash either.
    for (std::string place; std::getline(stored, place, ',');) {
        const std::size_t slash = place.find('/');
        const Ref<Transform> shelf = slash == std::string::npos ? nullptr : ShelfNamed(place.substr(0, slash));
        // Text without a slash, or with a shelf that no longer exists, is dropped. This also keeps
        // the substr below from working on a slash that was not found.
        if (!shelf)
            continue;
        const std::string kind = place.substr(slash + 1);
        const Ref<ItemDefinition> item = kind.empty() ? nullptr : ItemStore::Instance()->FindByName(kind);
        // A kind is shown once, on its own shelf: a place that says otherwise, written by hand or before the kind
        // moved shelves, would put the slots out of step with their places.
        const bool misplaced = item && (ParentFor(item->categoryMask) != shelf ||
                                        std::ranges::find(places, item, &Place::item) != places.end());
        if (!misplaced)
            places.push_back({shelf, item});
    }
}

void CollectionDisplay::StorePlaces()
{
    std::string written;
    // A kind without a shelf has nothing to be written under, so it is left out and placed again
    // after the next load.
    for (const Place& place : places)
        if (place.parent)
            written.append(written.empty() ? "" : ",")
                .append(place.parent->Name())
                .append("/")
                .append(place.item ? place.item->Name() : "");
    // Most rebuilds move nothing, and comparing with what was last read or written spares them a
    // save.
    if (written == storedPlaces)
        return;
    storedPlaces = written;
    PlayerPrefs::SetString(PlacesKey, written);
    PlayerPrefs::Save();
}

Ref<Transform> CollectionDisplay::ShelfNamed(std::string_view name) const
{
    // Searches in the same order as ParentFor, map first and default parent last. The first match
    // wins, so shelves need different names.
    if (containerMap)
        for (const CategoryEntry& entry : containerMap->entries)
            if (entry.container && entry.container->Name() == name)
                return entry.container->transform;
    return defaultParent && defaultParent->Name() == name ? defaultParent : nullptr;
}

std::vector<Ref<ItemDefinition>> CollectionDisplay::PlacesUnder(Ref<Transform> container) const
{
    std::vector<Ref<ItemDefinition>> kinds;
    // Gaps are returned as null, so an index in the result is the position of the place on its
    // shelf.
    for (const Place& place : places)
        if (place.parent == container)
            kinds.push_back(place.item);
    return kinds;
}

void CollectionDisplay::UpdateCounts(const Counts& counts)
{
    for (const auto& [item, count] : counts) {
        std::vector<VisualEntry>& stacks = visuals[item.Id()];
        // With 10 to a slot, two slots hold 20, so a count of 25 needs new slots; up to 20 the
        // present ones are enough.
        if (std::ssize(stacks) * maxPerVisual < count) {
            RebuildItem(item, count);
            continue;
        }
        int remaining = count;
        for (VisualEntry& stack : stacks) {
            // Fills from the front: 18 shown as 10 and 8 becomes 10 and 2 for a count of 12, and
            // 10 and 0 for a count of 10.
            const int units = std::min(remaining, maxPerVisual);
            remaining -= units;
            if (std::exchange(stack.count, units) != units)
                SetCountLabel(stack.countLabel, units);
        }
        // Empty slots can only be at the end. The first one stays, as every kind in `counts` has
        // at least one unit.
        for (; !stacks.empty() && stacks.back().count == 0; stacks.pop_back())
            DestroyImmediate(stacks.back().visualObject);
    }
}

void CollectionDisplay::RebuildItem(Ref<ItemDefinition> item, int count)
{
    // The list is emptied here because CreateVisual appends to it.
    const std::vector<VisualEntry> old = std::exchange(visuals[item.Id()], {});
    // A kind that grows into more slots stays where it was on its shelf.
    const Ref<Transform> first =
        old.empty() || !old.front().visualObject ? nullptr : old.front().visualObject->transform;
    // Shelf and index have to be read before the old slots are destroyed.
    const Ref<Transform> shelf = first ? first->Parent() : nullptr;
    int place = first ? first->SiblingIndex() : -1;
    for (const VisualEntry& stack : old)
        DestroyImmediate(stack.visualObject);
    // A count of 25 with 10 to a slot gives slots of 10, 10 and 5.
    for (; count > 0; count -= maxPerVisual)
        CreateVisual(item, std::min(count, maxPerVisual));
    // Nothing stood here before, as in a full rebuild, so the new slots stay in the order of their
    // creation.
    if (place < 0)
        return;
    // New slots are moved to the old index one after another: a kind at 2 that now needs three
    // slots gets 2, 3 and 4, and its neighbours shift along. One that went to another shelf is not
    // moved, as the index means nothing there.
    for (const VisualEntry& stack : visuals[item.Id()])
        if (stack.visualObject->transform->Parent() == shelf)
            stack.visualObject->transform->SetSiblingIndex(place++);
}

void CollectionDisplay::CreateVisual(Ref<ItemDefinition> item, int count)
{
    if (!slotPrefab || !slotPrefab->GetComponent<ItemSlotView>()) {
        Log::Error("{} needs a prefab with an ItemSlotView", DebugName());
        return;
    }
    const auto visual = Instantiate(slotPrefab, ParentFor(item->categoryMask));
    const auto slot = visual->GetComponent<ItemSlotView>();
    visual->SetName(item->id + " slot");
    slot->SetItem(item);
    slot->emptySprite = item->icon;
    SetIcon(*visual->transform, *item);
    const auto label = FindCountLabel(*visual->transform);
    SetCountLabel(label, count);
    // The label is kept with the slot, so that UpdateCounts need not search by tag again. It may
    // be null.
    visuals[item.Id()].push_back({visual, slot, label, count});
}

Ref<Transform> CollectionDisplay::ParentFor(int category) const
{
    if (containerMap)
        for (const CategoryEntry& entry : containerMap->entries)
            if (entry.Takes(category) && entry.container)
                return entry.container->transform;
    Log::Warning("{} has no container for category {}", DebugName(), category);
    // May be null too, when no default parent is set.
    return defaultParent;
}

void CollectionDisplay::SetIcon(const Transform& visual, const ItemDefinition& item) const
{
    if (!item.icon) {
        Log::Warning("{} has no icon", item.id);
        return;
    }
    const auto holder = FindChildWithTag(visual, iconTag);
    if (!holder)
        return;
    if (const auto image = holder->GetComponent<Image>())
        image->sprite = item.icon;
    else
        Log::Error("{} has no image", holder->gameObject->Path());
}

Ref<Text> CollectionDisplay::FindCountLabel(const Transform& visual) const
{
    const auto holder = FindChildWithTag(visual, countTag);
    const auto label = holder ? holder->GetComponent<Text>() : nullptr;
    if (holder && !label)
        Log::Warning("{} has no text", holder->gameObject->Path());
    return label;
}

void CollectionDisplay::SetCountLabel(Ref<Text> label, int count) const
{
    // A hidden label keeps its old text; when the count goes from 1 to 2 it is shown and written
    // in the same call.
    const bool shown = !hideSingleCount || count > 1;
    SetActive(label, shown);
    if (label && shown)
        label->text = std::to_string(count);
}

void CollectionDisplay::ClearVisuals()
{
    // Forgets the slots before they are destroyed, so that RebuildItem finds no old ones to
    // replace.
    visuals.clear();
    // Every child of a shelf goes, including the objects that stand for gaps and anything else put
    // there. No shelf may therefore lie below another.
    if (defaultParent)
        DestroyChildren(*defaultParent);
    if (containerMap)
        for (const CategoryEntry& entry : containerMap->entries)
            if (entry.container)
                DestroyChildren(*entry.container->transform);
}

}  // namespace cw
