#include "platform/physics/geometry/casts.h"

#include "platform/physics/geometry/closest_points.h"
#include "platform/physics/geometry/triangle_tree.h"

#include <algorithm>

namespace cw::geometry {
namespace {

/// Metres. Advancing stops this short of contact, where two flat shapes still have a direction between them.
constexpr double Skin = 1e-7;
constexpr int MaxAdvances = 48;
/// A move closing in more slowly than this, per metre, runs along the obstacle.
constexpr double Parallel = 1e-9;

/// Conservative advancement: the plane through the nearest point separates the shapes, so the mover can safely go as
/// far as that plane. One advance reaches a face; edges and corners take a few.
template <class Mover, class Obstacle>
std::optional<Impact> Advance(const Mover& mover, const Path& path, const Obstacle& obstacle)
{
    double travelled = 0;
    btVector3 normal = -path.direction;
    for (int advances = 0;; ++advances) {
        const ClosestPoints closest = Closest(mover.Moved(path.direction * travelled), obstacle);
        const double coreDistance = closest.Offset().length();
        const double gap = coreDistance - mover.radius - obstacle.radius;
        if (coreDistance > Skin / 2)
            normal = closest.Offset() / coreDistance;
        const btVector3 point = closest.onSecond + normal * obstacle.radius;
        if (advances == 0 && gap < Skin)
            return Impact{0, point, -path.direction};
        if (gap < 2 * Skin || advances == MaxAdvances)
            return Impact{travelled, point, normal};

        const double closing = -normal.dot(path.direction);
        if (closing < Parallel)
            return {};
        travelled += (gap - Skin) / closing;
        if (travelled > path.length)
            return {};
    }
}

template <class Mover>
std::optional<Impact> Advance(const Mover& mover, const Path& path, const Surface& surface)
{
    const Mover local = mover.Transformed(surface.pose.inverse());
    Path remaining{path.direction * surface.pose.getBasis(), path.length};
    std::optional<Impact> nearest;
    surface.triangles->ForEachAlong(local.Bounds(), remaining.direction * path.length, [&](const Triangle& triangle) {
        const auto impact = Advance(local, remaining, triangle);
        if (impact && (!nearest || impact->distance < nearest->distance)) {
            nearest = impact;
            remaining.length = impact->distance;
        }
    });
    if (!nearest)
        return {};
    return Impact{nearest->distance, surface.pose * nearest->point, surface.pose.getBasis() * nearest->normal};
}

}  // namespace

std::optional<Impact> Cast(const Capsule& capsule, const Path& path, const Shape& obstacle)
{
    return std::visit([&](const auto& held) { return Advance(capsule, path, held); }, obstacle);
}

std::optional<Impact> Cast(const Box& box, const Path& path, const Shape& obstacle)
{
    return std::visit([&](const auto& held) { return Advance(box, path, held); }, obstacle);
}

}  // namespace cw::geometry
