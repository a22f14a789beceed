/*
 * Computes bounds and farthest points for the shapes, which the tree searches and separation tests
 * build on. Directions are turned into a shape's own space, answered there and placed back by its
 * pose, which is taken to be a rotation and a translation without scale.
 */
#include "platform/physics/geometry/shapes.h"

#include "platform/physics/geometry/polyhedron.h"
#include "platform/physics/geometry/triangle_tree.h"

#include <cmath>

namespace cw::geometry {

Aabb Aabb::Grown(double margin) const
{
    const btVector3 growth(margin, margin, margin);
    return {min - growth, max + growth};
}

Aabb Aabb::Swept(const btVector3& travel) const
{
    Aabb swept = *this;
    swept.min.setMin(min + travel);
    swept.max.setMax(max + travel);
    return swept;
}

Aabb Capsule::Bounds() const
{
    // A point box at `a` is stretched to `b` and then grown. From (0, 0, 0) to (0, 2, 0) with
    // radius 0.5, y runs from -0.5 to 2.5.
    return Aabb{a, a}.Swept(b - a).Grown(radius);
}

btVector3 Box::Support(const btVector3& direction) const
{
    const btVector3 local = direction * pose.getBasis();
    // The signs of the local direction pick the corner. For a zero component either side is
    // equally far, so its sign does not matter.
    return pose * btVector3(std::copysign(halfExtents.x(), local.x()), std::copysign(halfExtents.y(), local.y()),
                            std::copysign(halfExtents.z(), local.z()));
}

Aabb Box::Bounds() const
{
    // Absolute values add up what each half extent contributes: a unit half extent turned by 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    const btVector3 reach = pose.getBasis().absolute() * halfExtents;
    return {Centre() - reach, Centre() + reach};
}

btVector3 Triangle::Support(const btVector3& direction) const
{
    const btVector3& better = direction.dot(b - a) > 0 ? b : a;
    return direction.dot(c - better) > 0 ? c : better;
}

btVector3 Hull::Support(const btVector3& direction) const
{
    return pose * polyhedron->Support(direction * pose.getBasis());
}

btVector3 Hull::Centre() const
{
    return pose * polyhedron->Centre();
}

Aabb Hull::Bounds() const
{
    const btVector3 first = pose * polyhedron->Vertices().front();
    Aabb bounds{first, first};
    for (const btVector3& vertex : polyhedron->Vertices()) {
        const btVector3 placed = pose * vertex;
        bounds.min.setMin(placed);
        bounds.max.setMax(placed);
    }
    return bounds;
}

Aabb Surface::Bounds() const
{
    const Aabb local = triangles->Bounds();
    const btTransform centred(pose.getBasis(), pose * ((local.min + local.max) * 0.5));
    // Turns the tree's local box instead of visiting the triangles, so the result encloses them
    // but may be larger than necessary.
    return Box{centred, (local.max - local.min) * 0.5}.Bounds();
}

Aabb BoundsOf(const Shape& shape)
{
    return std::visit([](const auto& held) { return held.Bounds(); }, shape);
}

Shape Transformed(const Shape& shape, const btTransform& by)
{
    return std::visit([&](const auto& held) { return Shape(held.Transformed(by)); }, shape);
}

}  // namespace cw::geometry
