#pragma once

#include "platform/scene/game_object.h"

namespace cw {

class Text;

/// One tab of the shop or the collection: the container that takes items of some categories.
struct CategoryEntry {
    int categoryMask = 0;
    Ref<GameObject> container;
    std::string label = "Items";

    static void Describe(Schema<CategoryEntry>& schema);

    /// True when the mask has every bit of `category`; so category 0 fits everywhere.
    bool Takes(int category) const { return (category & categoryMask) == category; }
};

/// The container of the first entry that takes the category, even when that entry has none.
Ref<GameObject> FirstContainerFor(const std::vector<CategoryEntry>& entries, int category);
/// Writes the label of the first shown container into `caption` when that is not `current` yet. True when it did.
bool UpdateCategoryCaption(const std::vector<CategoryEntry>& entries, Ref<Text> caption, Ref<GameObject>& current);

}  // namespace cw
