#pragma once

#include "platform/math/geometry.h"

namespace cw {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip)
    {
        const auto rows = worldToClip.Transposed().columns;
        for (size_t axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// May be true for a box just outside a corner.
    bool Touches(const Bounds& box) const
    {
        for (const Vector4& plane : planes)
            if (Vector3::Dot(plane.Xyz(), box.center) + Vector3::Dot(Vector3::Abs(plane.Xyz()), box.extents) < -plane.w)
                return false;
        return true;
    }

private:
    std::array<Vector4, 6> planes;
};

}  // namespace cw
