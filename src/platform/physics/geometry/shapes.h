#pragma once

#include <LinearMath/btTransform.h>

#include <algorithm>
#include <variant>

/// The narrow phase. Everything here is in double precision and without margins, because the character motor needs
/// answers that are right to a tenth of a millimetre. Private to the physics folder.
namespace cw::geometry {

class Polyhedron;
class TriangleTree;

struct Aabb {
    btVector3 min;
    btVector3 max;

    Aabb Grown(double margin) const;
    /// The volume passed through while moving by `travel`.
    Aabb Swept(const btVector3& travel) const;

    bool Touches(const Aabb& other) const
    {
        // One comparison instead of six: in a tree search each of those would be a branch that cannot be predicted.
        const btVector3 ahead = min - other.max;
        const btVector3 behind = other.min - max;
        const auto gap = [&](int axis) { return std::max(ahead[axis], behind[axis]); };
        return std::max(std::max(gap(0), gap(1)), gap(2)) <= 0;
    }
};

// Each convex shape is a core with flat faces, grown by `radius`. Support() is the core's farthest point in a
// direction.

/// A sphere is a capsule whose ends coincide.
struct Capsule {
    btVector3 a;
    btVector3 b;
    double radius = 0;

    btVector3 Support(const btVector3& direction) const { return direction.dot(b - a) > 0 ? b : a; }
    btVector3 Centre() const { return (a + b) * 0.5; }
    Capsule Moved(const btVector3& offset) const { return {a + offset, b + offset, radius}; }
    Capsule Transformed(const btTransform& by) const { return {by * a, by * b, radius}; }
    Aabb Bounds() const;
};

struct Box {
    btTransform pose;
    btVector3 halfExtents;
    static constexpr double radius = 0;

    btVector3 Support(const btVector3& direction) const;
    btVector3 Centre() const { return pose.getOrigin(); }
    Box Moved(const btVector3& offset) const { return {btTransform(pose.getBasis(), Centre() + offset), halfExtents}; }
    Box Transformed(const btTransform& by) const { return {by * pose, halfExtents}; }
    Aabb Bounds() const;
};

struct Triangle {
    btVector3 a;
    btVector3 b;
    btVector3 c;
    static constexpr double radius = 0;

    btVector3 Support(const btVector3& direction) const;
    btVector3 Centre() const { return (a + b + c) / 3; }
    /// Points out of the front face; as long as twice the area.
    btVector3 Normal() const { return (b - a).cross(c - a); }
};

struct Hull {
    btTransform pose;
    const Polyhedron* polyhedron = nullptr;
    static constexpr double radius = 0;

    btVector3 Support(const btVector3& direction) const;
    btVector3 Centre() const;
    Hull Transformed(const btTransform& by) const { return {by * pose, polyhedron}; }
    Aabb Bounds() const;
};

/// A surface without an inside.
struct Surface {
    btTransform pose;
    const TriangleTree* triangles = nullptr;

    Surface Transformed(const btTransform& by) const { return {by * pose, triangles}; }
    Aabb Bounds() const;
};

using Shape = std::variant<Capsule, Box, Hull, Surface>;

Aabb BoundsOf(const Shape& shape);
Shape Transformed(const Shape& shape, const btTransform& by);

}  // namespace cw::geometry
