/*
 * Maps layer names to numbers and back by their position in one list.
 */
#include "platform/scene/layers.h"

#include "platform/scene/run_static.h"

#include <algorithm>
#include <utility>

namespace cw {
namespace {

RunStatic<std::vector<std::string>> layerNames;

}  // namespace

void Layers::SetNames(std::vector<std::string> names)
{
    *layerNames = std::move(names);
}

int Layers::NameToLayer(std::string_view name)
{
    // The first match wins, so a duplicate name gives its lowest number.
    const auto match = std::ranges::find(*layerNames, name);
    return match == layerNames->end() ? -1 : static_cast<int>(match - layerNames->begin());
}

std::string Layers::LayerToName(int layer)
{
    return layer >= 0 && std::cmp_less(layer, layerNames->size()) ? (*layerNames)[layer] : "";
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    // An unknown name gives -1, which Of turns into no bits. Layers 0 and 3 give 1 | 8 = 9.
    for (const std::string_view name : names)
        mask = mask | Of(Layers::NameToLayer(name));
    return mask;
}

}  // namespace cw
