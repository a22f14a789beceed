#pragma once

#include "economy/collection/category_entry.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// The tabs of the collection, and the caption that names the one shown.
class CategoryContainerMap : public Behaviour {
public:
    using Entry = CategoryEntry;

    std::vector<Entry> entries;  ///< Tried in order.
    Ref<Text> categoryLabel;
    bool verbose = false;
    bool organiseOnStart = false;

    static void Describe(Schema<CategoryContainerMap>& schema);

    Ref<GameObject> ContainerFor(int category) const { return FirstContainerFor(entries, category); }
    /// Moves every slot below this object into the container of its item.
    void Organise();
    void UpdateLabel();

private:
    void Start() override;
    void Update() override { UpdateLabel(); }

    Ref<GameObject> currentContainer;
};

}  // namespace cw
