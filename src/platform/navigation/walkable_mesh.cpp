#include "platform/navigation/walkable_mesh.h"

#include <stdexcept>

namespace cw {
namespace {

constexpr int maxSearchNodes = 4096;
/// Metres. A search starts small, since its cost grows with the polygons in reach.
constexpr float firstReach = 0.5f;
constexpr float widestReach = 10000;
constexpr float sameLevel = 0.4f;

}  // namespace

WalkableMesh::WalkableMesh(unsigned char* data, int size)
{
    if (dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("The navigation mesh is malformed");
    }
    if (dtStatusFailed(query.init(&mesh, maxSearchNodes)))
        throw std::bad_alloc();
}

std::optional<WalkableMesh::Spot> WalkableMesh::Nearest(Vector3 point, float maxDistance) const
{
    return Search(point, maxDistance, maxDistance);
}

std::optional<WalkableMesh::Spot> WalkableMesh::NearestOnLevel(Vector3 point, float maxDistance) const
{
    const auto level = Search(point, maxDistance, sameLevel);
    return level ? level : Nearest(point, maxDistance);
}

std::optional<WalkableMesh::Spot> WalkableMesh::Search(Vector3 point, float maxDistance, float maxRise) const
{
    if (!point.IsFinite() || !(maxDistance >= 0))
        return {};
    const float limit = std::min(maxDistance, widestReach);
    for (float reach = std::min(firstReach, limit);; reach = std::min(reach * 3, limit)) {
        const Vector3 extents{reach, std::min(reach, maxRise), reach};
        Spot spot;
        query.findNearestPoly(&point.x, &extents.x, &everywhere, &spot.polygon, &spot.point.x);
        if (spot.polygon && Vector3::Distance(spot.point, point) <= reach)
            return spot;
        if (reach == limit)
            return {};
    }
}

}  // namespace cw
