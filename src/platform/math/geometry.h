/*
 * Rays, boxes and rectangles for spatial tests. Bounds stores a center and half sizes, and
 * converts to corners and back when it grows, while its overlap test works on the stored form
 * directly.
 */
#pragma once

#include "platform/math/matrix.h"

namespace cw {

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Of unit length.

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    // The corners are not sorted: a `min` above `max` gives negative extents.
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 Size() const { return extents * 2; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, {}}); }
    // The current box is kept, so a default Bounds counts the origin as content: adding the point
    // (2, 0, 0) gives center 1 and extent 1 on x.
    constexpr void Encapsulate(const Bounds& other)
    {
        *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    /// Touching counts, here and in Contains.
    bool Intersects(const Bounds& other) const
    {
        // Centers 5 apart with extents 2 and 3 leave a gap of 0, which touches.
        const Vector3 gap = Vector3::Abs(center - other.center) - extents - other.extents;
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }
    bool Contains(Vector3 point) const { return Intersects({point, {}}); }
    /// The smallest box along the axes that holds this one after `matrix`.
    Bounds Transformed(const Matrix4x4& matrix) const
    {
        // Summing the absolute scaled columns gives the farthest a corner can get along each axis.
        const auto reach = [&](int axis) { return Vector3::Abs(matrix.columns[axis].Xyz() * extents[axis]); };
        return {matrix.MultiplyPoint(center), reach(0) + reach(1) + reach(2)};
    }
};

/// A rectangle from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    // The right and top edges are excluded, so of two rectangles sharing an edge, one holds its
    // points.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace cw
