/*
 * Holds the lookups over a list of category entries, one by category and one by which container is
 * showing. In both the first match wins, so the order of the list matters.
 */
#include "economy/collection/category_entry.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void CategoryEntry::Describe(Schema<CategoryEntry>& schema)
{
    schema.Field("categoryMask", &CategoryEntry::categoryMask);
    schema.Field("container", &CategoryEntry::container);
    schema.Field("label", &CategoryEntry::label);
}

Ref<GameObject> FirstContainerFor(const std::vector<CategoryEntry>& entries, int category)
{
    // An entry with mask 6 takes categories 2, 4 and 6, but not 3, whose bit 1 it lacks.
    const auto match =
        std::ranges::find_if(entries, [category](const CategoryEntry& entry) { return entry.Takes(category); });
    return match == entries.end() ? nullptr : match->container;
}

bool UpdateCategoryCaption(const std::vector<CategoryEntry>& entries, Ref<Text> caption, Ref<GameObject>& current)
{
    const auto shown = std::ranges::find_if(
        entries, [](const CategoryEntry& entry) { return entry.container && entry.container->ActiveInHierarchy(); });
    // With nothing showing, the old caption and `current` stay. A label edited while its container
    // is still `current` is not written either.
    if (!caption || shown == entries.end() || shown->container == current)
        return false;
    current = shown->container;
    caption->text = shown->label;
    return true;
}

}  // namespace cw
