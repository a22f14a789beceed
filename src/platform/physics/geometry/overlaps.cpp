/*
 * Tells whether two shapes touch, which move parts them, and which point of a shape is nearest to
 * a given one. The public functions at the end unpack the variants with std::visit, and overload
 * resolution picks the routine for the pair. Convex pairs go through Closest, which measures
 * between cores, and the radii are added afterwards; only when the cores themselves meet does
 * SeparateCores compare candidate directions. Surfaces are handled triangle by triangle in their
 * own space, and the resulting moves and points are carried back to the world.
 */
#include "platform/physics/geometry/overlaps.h"

#include "platform/physics/geometry/closest_points.h"
#include "platform/physics/geometry/polyhedron.h"
#include "platform/physics/geometry/triangle_tree.h"

#include <limits>
#include <type_traits>

namespace cw::geometry {
namespace {

/// Metres. Cores nearer than this intersect, and shallower penetrations are rounding noise.
constexpr double Tolerance = 1e-8;
/// How many triangles of a surface may push a shape in turn; a corner takes three.
constexpr int MaxSurfacePushes = 8;

// Holds for Triangle too, which is no alternative of Shape but is what a surface hands to its
// visitor. Without it the pair templates would also accept a Surface, which has neither `radius`
// nor Support().
template <class T>
concept Convex = !std::is_same_v<T, Surface>;

// The directions of a core's faces and edges, at any length and either way round.

void ForEachFace(const Capsule&, auto) {}

void ForEachEdge(const Capsule& capsule, auto visit)
{
    visit(capsule.b - capsule.a);
}

void ForEachFace(const Box& box, auto visit)
{
    for (int axis = 0; axis < 3; ++axis)
        visit(box.pose.getBasis().getColumn(axis));
}

// The edges of a box run parallel to its face normals, so the same three columns serve for both.
void ForEachEdge(const Box& box, auto visit)
{
    ForEachFace(box, visit);
}

void ForEachFace(const Hull& hull, auto visit)
{
    for (const Triangle& face : hull.polyhedron->Faces())
        visit(hull.pose.getBasis() * face.Normal());
}

void ForEachEdge(const Hull& hull, auto visit)
{
    for (const btVector3& edge : hull.polyhedron->Edges())
        visit(hull.pose.getBasis() * edge);
}

/// How far `first` must move along the unit `direction` to be clear of `second`.
double DepthAlong(const btVector3& direction, const auto& first, const auto& second)
{
    // Negative when a gap already lies between them in this direction. If `first` spans 1 to 3 on
    // x and `second` spans 0 to 2, +x gives 2 - 1 = 1 and -x gives 3 - 0 = 3.
    return direction.dot(second.Support(direction) - first.Support(-direction)) + first.radius + second.radius;
}

/// Intersecting cores come apart soonest along a face's normal or across a pair of edges.
template <class First, class Second>
btVector3 SeparateCores(const First& first, const Second& second)
{
    // Only a strictly smaller depth replaces this start, so ties go upwards: two spheres of radius
    // 0.5 with the same centre part by (0, 1, 0).
    btVector3 best(0, 1, 0);
    double least = DepthAlong(best, first, second);
    const auto consider = [&](const btVector3& axis) {
        // Parallel edges, or the coinciding ends of a sphere, give a vector with almost no length,
        // which cannot be normalised.
        if (axis.length2() < Tolerance * Tolerance)
            return;
        for (const btVector3& direction : {axis.normalized(), -axis.normalized()}) {
            if (const double depth = DepthAlong(direction, first, second); depth < least) {
                least = depth;
                best = direction;
            }
        }
    };
    // Parallel capsules have no crossing edges, but any direction across them will do.
    const auto considerAcross = [&](const btVector3& edge) {
        consider(edge.cross(btVector3(0, 0, 1)));
        consider(edge.cross(btVector3(1, 0, 0)));
    };
    ForEachFace(first, consider);
    ForEachFace(second, consider);
    ForEachEdge(first, [&](const btVector3& edge) {
        ForEachEdge(second, [&](const btVector3& other) { consider(edge.cross(other)); });
    });
    if constexpr (std::is_same_v<First, Capsule> && std::is_same_v<Second, Capsule>) {
        ForEachEdge(first, considerAcross);
        ForEachEdge(second, considerAcross);
    }
    // A negative depth means that this direction already parts the shapes, so no move remains.
    return best * std::max(least, 0.0);
}

/// A triangle pushes only along its normal: its edges are mostly seams, with more surface beyond them.
template <class First>
btVector3 SeparateCores(const First& first, const Triangle& second)
{
    btVector3 normal = second.Normal().safeNormalize();
    // The centre decides the side, not the winding, so a shape is pushed back to whichever side
    // holds most of its way out.
    if (normal.dot(first.Centre() - second.a) < 0)
        normal = -normal;
    return normal * DepthAlong(normal, first, second);
}

btVector3 Separate(const Convex auto& first, const Convex auto& second)
{
    const btVector3 offset = Closest(first, second).Offset();
    const double distance = offset.length();
    if (distance < Tolerance)
        return SeparateCores(first, second);
    // With radii 0.5 and 0 and cores 0.3 apart, the move is 0.2 long and points from `second` to
    // `first`. The test above keeps the division away from zero.
    return offset * (std::max(first.radius + second.radius - distance, 0.0) / distance);
}

btVector3 Separate(const Convex auto& first, const Surface& second)
{
    const btTransform toLocal = second.pose.inverse();
    btVector3 total(0, 0, 0);
    // Only the deepest push counts in each round, and then the moved shape is measured afresh,
    // because one push often clears neighbouring triangles too. Adding up the pushes of one round
    // would move the shape too far.
    for (int push = 0; push < MaxSurfacePushes; ++push) {
        const auto local = first.Transformed(btTransform(toLocal.getBasis(), toLocal.getOrigin() + total));
        btVector3 deepest(0, 0, 0);
        second.triangles->ForEachIn(local.Bounds(), [&](const Triangle& triangle) {
            if (const btVector3 move = Separate(local, triangle); move.length2() > deepest.length2())
                deepest = move;
        });
        if (deepest.length() < Tolerance)
            break;
        total += deepest;
    }
    // A displacement is only rotated; the position of the pose must not be added to it.
    return second.pose.getBasis() * total;
}

btVector3 Separate(const Surface& first, const Convex auto& second)
{
    return -Separate(second, first);
}

btVector3 Separate(const Surface&, const Surface&)
{
    return {0, 0, 0};
}

bool Touch(const Convex auto& first, const Convex auto& second)
{
    // The tolerance makes exact contact count despite rounding: two spheres of radius 0.5 with
    // centres 1 apart touch, though Separate finds no move for them.
    const double reach = first.radius + second.radius + Tolerance;
    return Closest(first, second).Offset().length2() <= reach * reach;
}

// Touching is symmetric, so this pair is answered with the capsule first. As a plain function it
// is preferred to the template, and the swapped call lands in the template, so it does not
// recurse.
bool Touch(const Box& first, const Capsule& second)
{
    return Touch(second, first);
}

bool Touch(const Convex auto& first, const Surface& second)
{
    const auto local = first.Transformed(second.pose.inverse());
    bool touching = false;
    second.triangles->ForEachIn(local.Bounds(),
                                [&](const Triangle& triangle) { touching = touching || Touch(local, triangle); });
    return touching;
}

bool Touch(const Surface& first, const Convex auto& second)
{
    return Touch(second, first);
}

bool Touch(const Surface&, const Surface&)
{
    return false;
}

btVector3 NearestTo(const btVector3& point, const Convex auto& shape)
{
    // A capsule of no length and no radius stands for the point.
    const ClosestPoints closest = Closest(Capsule{point, point}, shape);
    const double distance = closest.Offset().length();
    if (distance <= shape.radius + Tolerance)
        return point;
    return closest.onSecond + closest.Offset() * (shape.radius / distance);
}

btVector3 NearestTo(const btVector3& point, const Surface& surface)
{
    const btVector3 local = surface.pose.invXform(point);
    btVector3 nearest = local;
    double least = std::numeric_limits<double>::infinity();
    // The region is the whole tree, so the cost grows with the number of triangles.
    surface.triangles->ForEachIn(surface.triangles->Bounds(), [&](const Triangle& triangle) {
        if (const btVector3 candidate = NearestTo(local, triangle); candidate.distance2(local) < least) {
            least = candidate.distance2(local);
            nearest = candidate;
        }
    });
    return surface.pose * nearest;
}

}  // namespace

bool Overlap(const Shape& first, const Shape& second)
{
    return std::visit([](const auto& a, const auto& b) { return Touch(a, b); }, first, second);
}

std::optional<btVector3> Separation(const Shape& first, const Shape& second)
{
    const btVector3 move = std::visit([](const auto& a, const auto& b) { return Separate(a, b); }, first, second);
    if (move.length() < Tolerance)
        return {};
    return move;
}

btVector3 ClosestPointOn(const Shape& shape, const btVector3& point)
{
    return std::visit([&](const auto& held) { return NearestTo(point, held); }, shape);
}

}  // namespace cw::geometry
