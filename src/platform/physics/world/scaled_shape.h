#pragma once

#include "platform/physics/geometry/shapes.h"

#include <memory>
#include <optional>

namespace cw {

/// A collider's shape in the space of its object, with the object's scale applied.
// NOLINTNEXTLINE(bugprone-exception-escape): the shapes are plain values, whose variant cannot throw.
struct ScaledShape {
    std::optional<geometry::Shape> shape;  ///< None for a mesh collider without triangles.
    std::shared_ptr<const void> storage;   ///< Owns what a hull or a surface points at.
};

}  // namespace cw
