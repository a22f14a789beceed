#pragma once

#include "platform/physics/geometry/shapes.h"

#include <optional>

namespace cw::geometry {

/// Where a moving shape first meets an obstacle.
struct Impact {
    double distance;
    btVector3 point;   ///< On the obstacle.
    btVector3 normal;  ///< Unit length, away from the obstacle.
};

/// A straight move.
struct Path {
    btVector3 direction;  ///< Unit length.
    double length;
};

/// A ray misses a shape that it starts in, and the backs of triangles.
std::optional<Impact> Cast(const btVector3& origin, const Path& path, const Shape& obstacle);

/// A shape that starts in overlap meets the obstacle at distance 0, with the normal against the move.
std::optional<Impact> Cast(const Capsule& capsule, const Path& path, const Shape& obstacle);
std::optional<Impact> Cast(const Box& box, const Path& path, const Shape& obstacle);

}  // namespace cw::geometry
