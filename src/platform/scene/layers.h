#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// The 32 layers that objects are sorted into. content/layers.yaml names them.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
/// Queries skip this one unless their mask says otherwise.
inline constexpr int IgnoreRaycast = 2;

void SetNames(std::vector<std::string> names);
/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// Empty for a layer without a name.
std::string LayerToName(int layer);

}  // namespace Layers

/// A set of layers; empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    static const LayerMask Nothing, Everything, DefaultRaycast;

    /// Empty for a number that is no layer.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0u}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::Nothing{0}, LayerMask::Everything{~0u},
    LayerMask::DefaultRaycast{~(1u << Layers::IgnoreRaycast)};

}  // namespace cw
