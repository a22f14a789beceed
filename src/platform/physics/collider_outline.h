#pragma once

#include "platform/math/vector.h"

#include <vector>

namespace cw {

class Collider;

/// A collider's surface as triangles in world space. Round shapes are faceted.
struct ColliderOutline {
    std::vector<Vector3> corners;  ///< Three for each triangle; cross(b - a, c - a) points outwards.
    bool convex = false;           ///< The triangles enclose a solid.

    static ColliderOutline Of(const Collider& collider);
};

}  // namespace cw
