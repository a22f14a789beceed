/*
 * Turns collider geometry into Bullet shapes, each with the offset that puts it in place and a
 * pointer that keeps its memory alive. Triangle surfaces stay as they are for obstacles but become
 * convex hulls for bodies; the other shapes convert alike for both.
 */
#include "platform/physics/dynamics/contact_shape.h"

#include "platform/physics/geometry/polyhedron.h"
#include "platform/physics/geometry/triangle_tree.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/world/collider_proxy.h"

#include <btBulletCollisionCommon.h>

namespace cw {
namespace {

/// Metres. Bullet's own 4 cm would round off crates and make hulls hover.
constexpr double Margin = 0.002;

ContactShape Own(const std::shared_ptr<btCollisionShape>& shape, const btTransform& offset)
{
    return {shape.get(), offset, shape};
}

ContactShape Convert(const geometry::Capsule& capsule)
{
    const double length = capsule.a.distance(capsule.b);
    const double radius = std::max(capsule.radius, Margin);
    // A capsule without length has no direction to divide out, so it becomes a sphere.
    if (length == 0)
        return Own(std::make_shared<btSphereShape>(radius), btTransform(btMatrix3x3::getIdentity(), capsule.a));
    // Bullet's capsules stand along Y. One from (0, 0, 0) to (2, 0, 0) gets length 2, a turn from
    // Y to X and the centre (1, 0, 0).
    const btQuaternion upright = shortestArcQuat({0, 1, 0}, (capsule.b - capsule.a) / length);
    return Own(std::make_shared<btCapsuleShape>(radius, length), btTransform(upright, capsule.Centre()));
}

ContactShape Convert(const geometry::Box& box)
{
    btVector3 halfExtents = box.halfExtents;
    // A flat box is thickened to 4 mm, since its sides must have room for the margin.
    halfExtents.setMax({Margin, Margin, Margin});
    auto shape = std::make_shared<btBoxShape>(halfExtents);
    shape->setMargin(Margin);
    return Own(shape, box.pose);
}

ContactShape Wrap(const geometry::Polyhedron& polyhedron)
{
    auto shape = std::make_shared<btConvexHullShape>();
    shape->setMargin(Margin);
    // Points are stored relative to the centre, which the offset adds back. The bounds are
    // computed once, after the last point.
    for (const btVector3& vertex : polyhedron.Vertices())
        shape->addPoint(vertex - polyhedron.Centre(), false);
    shape->recalcLocalAabb();
    return Own(shape, btTransform(btMatrix3x3::getIdentity(), polyhedron.Centre()));
}

ContactShape Convert(const geometry::Hull& hull)
{
    return Wrap(*hull.polyhedron);
}

ContactShape Convert(const geometry::Surface& surface)
{
    // Only the vertices count, so hollows in the mesh are filled.
    return Wrap(geometry::Polyhedron(surface.triangles->Vertices()));
}

}  // namespace

ContactShape ContactShape::Of(const ScaledShape& collider, Role role)
{
    if (const auto* surface = std::get_if<geometry::Surface>(&*collider.shape); surface && role == Role::Obstacle)
        return {&surface->triangles->ShapeForBodies(), surface->pose, collider.storage};
    return std::visit([](const auto& held) { return Convert(held); }, *collider.shape);
}

void CopySurface(const ColliderProxy& from, btCollisionObject& to)
{
    // Frictions of 0.4 and 0.9 thus combine to 0.6. Negative values are cut to 0 before the root,
    // which would otherwise yield NaN.
    const Ref<PhysicMaterial> material = from.collider.SharedMaterial();
    // The solver multiplies the frictions of two surfaces; their roots make that a mean.
    to.setFriction(std::sqrt(material ? std::max(material->friction, 0.0f) : PhysicMaterial::DefaultFriction));
    to.setRestitution(material ? Mathf::Clamp01(material->bounciness) : 0);
    to.setUserIndex(from.layer);
}

}  // namespace cw
