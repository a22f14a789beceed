/*
 * Turns a collider's current shape into a flat list of world-space triangles. The shape's type
 * selects an Outline overload, which takes faces from a unit solid, a hull or a triangle tree and
 * hands Corners a function that places each corner.
 */
#include "platform/physics/collider_outline.h"

#include "platform/physics/geometry/polyhedron.h"
#include "platform/physics/geometry/triangle_tree.h"
#include "platform/physics/world/collider_proxy.h"
#include "platform/physics/world/conversions.h"

#include <numbers>

namespace cw {
namespace {

using namespace geometry;

/// Triangles around the sphere of radius 1.
const Polyhedron& UnitBall()
{
    // Built once, on first use: two poles and 5 rings of 12 points, 30 degrees apart, make 62
    // points.
    static const Polyhedron ball = [] {
        constexpr int stepsPerHalfTurn = 6;
        constexpr double step = std::numbers::pi / stepsPerHalfTurn;
        std::vector<btVector3> points{{0, 1, 0}, {0, -1, 0}};
        for (int ring = 1; ring < stepsPerHalfTurn; ++ring) {
            const btVector3 first(std::sin(ring * step), std::cos(ring * step), 0);
            for (int sector = 0; sector < 2 * stepsPerHalfTurn; ++sector)
                points.push_back(first.rotate({0, 1, 0}, sector * step));
        }
        return Polyhedron(points);
    }();
    return ball;
}

const Polyhedron& UnitCube()
{
    static const btVector3 corners[] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                                        {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
    static const Polyhedron cube(corners);
    return cube;
}

std::vector<Vector3> Corners(const std::vector<Triangle>& faces, auto place)
{
    std::vector<Vector3> corners;
    corners.reserve(3 * faces.size());
    for (const Triangle& face : faces) {
        for (const btVector3& corner : {face.a, face.b, face.c})
            corners.push_back(Narrow(place(corner)));
    }
    return corners;
}

ColliderOutline Outline(const Capsule& capsule)
{
    // A corner of the unit ball serves as a direction: the capsule's support point that way,
    // pushed out by the radius.
    const auto place = [&](const btVector3& outward) { return capsule.Support(outward) + outward * capsule.radius; };
    return {Corners(UnitBall().Faces(), place), true};
}

ColliderOutline Outline(const Box& box)
{
    // The product is per axis: with half extents (2, 1, 3), corner (1, -1, 1) becomes (2, -1, 3)
    // before the pose is applied.
    return {Corners(UnitCube().Faces(), [&](const btVector3& corner) { return box.pose * (corner * box.halfExtents); }),
            true};
}

ColliderOutline Outline(const Hull& hull)
{
    return {Corners(hull.polyhedron->Faces(), hull.pose), true};
}

ColliderOutline Outline(const Surface& surface)
{
    std::vector<Triangle> faces;
    // Asking for the tree's own bounds visits the whole surface.
    surface.triangles->ForEachIn(surface.triangles->Bounds(), [&](const Triangle& face) { faces.push_back(face); });
    return {Corners(faces, surface.pose), false};
}

}  // namespace

ColliderOutline ColliderOutline::Of(const Collider& collider)
{
    const ColliderProxy& proxy = ColliderProxy::Current(collider);
    if (!proxy.HasShape())
        return {};
    // A shape type without an Outline overload fails to compile here.
    return std::visit([](const auto& shape) { return Outline(shape); }, proxy.Shape());
}

}  // namespace cw
