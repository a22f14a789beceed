/*
 * Sorts item slots into the containers of their categories and keeps a caption in step with the
 * container that is showing. Organise runs on request, or in Start when so set, while the caption
 * is checked again at every Update. Both read the same list of entries, whose order decides which
 * one wins.
 */
#include "economy/collection/category_container_map.h"

#include "economy/collection/item_slot_view.h"
#include "economy/items/item_definition.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void CategoryContainerMap::Describe(Schema<CategoryContainerMap>& schema)
{
    schema.Field("entries", &CategoryContainerMap::entries);
    schema.Field("categoryLabel", &CategoryContainerMap::categoryLabel);
    schema.Field("verbose", &CategoryContainerMap::verbose);
    schema.Field("organiseOnStart", &CategoryContainerMap::organiseOnStart);
    schema.Action("Organise", &CategoryContainerMap::Organise);
    schema.Action("UpdateLabel", &CategoryContainerMap::UpdateLabel);
}

void CategoryContainerMap::Organise()
{
    if (entries.empty()) {
        Log::Error("{} has no categories", DebugName());
        return;
    }
    int moved = 0;
    for (const Ref<ItemSlotView>& slot : GetComponentsInChildren<ItemSlotView>(Include::Inactive)) {
        // Null also when the first entry that takes the category has no container, even if a later
        // one has.
        const Ref<GameObject> container = slot->item ? ContainerFor(slot->item->categoryMask) : nullptr;
        if (!container && verbose)
            Log::Warning("{} has no item, or no container takes it", slot->DebugName());
        // Slots already in place are left alone, so they keep their order and are not counted as
        // moved.
        if (container && slot->transform->Parent() != container->transform) {
            slot->transform->SetParent(container->transform, false);
            ++moved;
        }
    }
    if (verbose)
        Log::Info("{} moved {} slots", DebugName(), moved);
}

void CategoryContainerMap::UpdateLabel()
{
    // True means that there is a caption, so the log may read its text.
    if (UpdateCategoryCaption(entries, categoryLabel, currentContainer) && verbose)
        Log::Info("{} shows {}", DebugName(), categoryLabel->text);
}

void CategoryContainerMap::Start()
{
    if (organiseOnStart)
        Organise();
    UpdateLabel();
}

}  // namespace cw
