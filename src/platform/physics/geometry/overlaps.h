#pragma once

#include "platform/physics/geometry/shapes.h"

#include <optional>

namespace cw::geometry {

/// Shapes that only touch overlap too. Two surfaces never do.
bool Overlap(const Shape& first, const Shape& second);

/// The shortest move that takes `first` out of `second`; none when they do not penetrate.
std::optional<btVector3> Separation(const Shape& first, const Shape& second);

/// The point of `shape` nearest to `point`: that point itself when it is inside.
btVector3 ClosestPointOn(const Shape& shape, const btVector3& point);

}  // namespace cw::geometry
