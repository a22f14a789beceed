/*
 * Finds where a ray first enters a shape, as distance, point and outward normal, or nothing when
 * it misses or starts inside a solid. Cast picks the method by shape: capsules solve for spheres
 * and a cylinder, boxes intersect three slabs, and hulls and surfaces show their triangles to a
 * FaceSearch. That search works in the body's space and keeps the nearest hit so far, while its
 * result is given in world space.
 */
#include "platform/physics/geometry/casts.h"

#include "platform/physics/geometry/closest_points.h"
#include "platform/physics/geometry/polyhedron.h"
#include "platform/physics/geometry/triangle_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cw::geometry {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
/// Triangles are widened by this fraction so that no ray slips through the seam between two of them.
constexpr double SeamOverlap = 1e-9;

/// When `offset + t * velocity` first comes within `radius` of the origin; `never` if it does not, or already has.
double TimeToReach(const btVector3& offset, const btVector3& velocity, double radius)
{
    // Solves |offset + t * velocity| = radius for the earlier root, written so that nearly equal
    // numbers are not subtracted. From (-3, 0, 0) at (1, 0, 0) with radius 1, `approach` is 3,
    // `excess` 8 and `discriminant` 1, so t = 8 / (3 + 1) = 2.
    const double approach = -offset.dot(velocity);
    const double excess = offset.length2() - radius * radius;
    const double discriminant = approach * approach - velocity.length2() * excess;
    if (excess < 0 || approach <= 0 || discriminant < 0)
        return Never;
    return excess / (approach + std::sqrt(discriminant));
}

double TimeToReachSide(const btVector3& origin, const btVector3& direction, const Capsule& capsule)
{
    const double height = capsule.a.distance(capsule.b);
    if (height == 0)
        return Never;
    const btVector3 axis = (capsule.b - capsule.a) / height;
    const btVector3 offset = origin - capsule.a;
    // Without their parts along the axis, the cylinder becomes a circle around the origin. A hit
    // beyond either end is dropped below, as the end spheres cover that part.
    const double t =
        TimeToReach(offset - axis * axis.dot(offset), direction - axis * axis.dot(direction), capsule.radius);
    if (t == Never)
        return Never;
    const double along = axis.dot(offset + direction * t);
    return along >= 0 && along <= height ? t : Never;
}

btVector3 OffsetFromAxis(const btVector3& point, const Capsule& capsule)
{
    return Closest(Capsule{point, point}, capsule).Offset();
}

std::optional<Impact> RayAgainst(const btVector3& origin, const Path& path, const Capsule& capsule)
{
    // A ray that starts inside the cylinder may still lie outside both end spheres and would
    // otherwise report entering one of them.
    if (capsule.radius <= 0 || OffsetFromAxis(origin, capsule).length2() < capsule.radius * capsule.radius)
        return {};
    const double t = std::min({TimeToReach(origin - capsule.a, path.direction, capsule.radius),
                               TimeToReach(origin - capsule.b, path.direction, capsule.radius),
                               TimeToReachSide(origin, path.direction, capsule)});
    if (t > path.length)
        return {};
    const btVector3 point = origin + path.direction * t;
    return Impact{t, point, OffsetFromAxis(point, capsule).safeNormalize()};
}

std::optional<Impact> RayAgainst(const btVector3& origin, const Path& path, const Box& box)
{
    const btMatrix3x3& basis = box.pose.getBasis();
    // A vector times the basis is rotated by its transpose, which takes it into the box's space.
    const btVector3 start = (origin - box.Centre()) * basis;
    const btVector3 heading = path.direction * basis;
    // The ray is inside the box from the last slab it enters to the first it leaves. Starting at x
    // = -3 along +x, a half extent of 1 gives 2 and 4, so it hits at 2 on the -x face. Since
    // `leave` starts at the path's length, a later entry is a miss.
    double enter = -Never;
    double leave = path.length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (heading[axis] == 0) {
            // Running parallel to this slab, the ray is either outside it for good or not limited
            // by it.
            if (std::abs(start[axis]) > box.halfExtents[axis])
                return {};
            continue;
        }
        const double farSide = std::copysign(box.halfExtents[axis], heading[axis]);
        const double near = (-farSide - start[axis]) / heading[axis];
        leave = std::min(leave, (farSide - start[axis]) / heading[axis]);
        if (near > enter) {
            enter = near;
            face = axis;
        }
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    if (enter < 0 || enter > leave)
        return {};
    return Impact{enter, origin + path.direction * enter, basis.getColumn(face) * -std::copysign(1.0, heading[face])};
}

/// A ray in the space of a body of triangles, shortened to the nearest front face that it has been shown.
class FaceSearch {
public:
    FaceSearch(const btVector3& worldOrigin, const Path& path, const btTransform& bodyPose)
        : pose(bodyPose),
          origin(pose.invXform(worldOrigin)),
          direction(path.direction * pose.getBasis()),
          distance(path.length)
    {}

    Aabb Start() const { return {origin, origin}; }
    btVector3 Travel() const { return direction * distance; }

    void Test(const Triangle& triangle)
    {
        const btVector3 normal = triangle.Normal();
        const double closing = -normal.dot(direction);
        const btVector3 offset = origin - triangle.a;
        const double height = normal.dot(offset);
        // Drops triangles seen from behind or edge on, those behind the origin and those farther
        // than the best hit. It also leaves `closing` positive for the divisions below.
        if (closing <= 0 || height < 0 || height > closing * distance)
            return;
        const btVector3 twist = offset.cross(direction);
        // `u` and `v` are the weights of corners b and c at the hit, and a gets the rest. The hit
        // lies in the triangle when none of the three is negative.
        const double u = twist.dot(triangle.c - triangle.a) / closing;
        const double v = -twist.dot(triangle.b - triangle.a) / closing;
        if (u < -SeamOverlap || v < -SeamOverlap || u + v > 1 + SeamOverlap)
            return;
        // Shortening the ray here makes the outcome independent of the order of the triangles,
        // apart from ties.
        distance = height / closing;
        faceNormal = normal;
    }

    std::optional<Impact> Result() const
    {
        if (!faceNormal)
            return {};
        return Impact{distance, pose * (origin + Travel()), pose.getBasis() * faceNormal->normalized()};
    }

private:
    // Declared first because `origin` and `direction` are worked out from it. It refers to the
    // caller's pose, which must outlive the search.
    const btTransform& pose;
    btVector3 origin;
    btVector3 direction;
    double distance;
    std::optional<btVector3> faceNormal;
};

std::optional<Impact> RayAgainst(const btVector3& origin, const Path& path, const Hull& hull)
{
    FaceSearch search(origin, path, hull.pose);
    for (const Triangle& face : hull.polyhedron->Faces())
        search.Test(face);
    return search.Result();
}

std::optional<Impact> RayAgainst(const btVector3& origin, const Path& path, const Surface& surface)
{
    FaceSearch search(origin, path, surface.pose);
    // The travel is fixed before the walk starts, so the tree still offers triangles beyond a hit,
    // and Test turns them away.
    surface.triangles->ForEachAlong(search.Start(), search.Travel(), [&](const Triangle& face) { search.Test(face); });
    return search.Result();
}

}  // namespace

std::optional<Impact> Cast(const btVector3& origin, const Path& path, const Shape& obstacle)
{
    return std::visit([&](const auto& held) { return RayAgainst(origin, path, held); }, obstacle);
}

}  // namespace cw::geometry
