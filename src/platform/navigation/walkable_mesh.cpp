/*
 * Finds the spot on a navigation mesh nearest to a point, within a distance and a limit of height.
 * Both public lookups go through Search, which has Detour list the polygons in a box and lets
 * NearestSpot keep the closest; the box grows until something is found or the limit is reached.
 * The searches share one query object.
 */
#include "platform/navigation/walkable_mesh.h"

#include <span>
#include <stdexcept>

namespace cw {
namespace {

constexpr int MaxSearchNodes = 4096;
/// Metres. A search starts small, since its cost grows with the polygons in reach.
constexpr float FirstReach = 0.5f;
constexpr float WidestReach = 10000;
constexpr float SameLevel = 0.4f;

/// Detour's own search takes its box only as a hint, and rounds it outwards by up to half a metre.
class NearestSpot final : public dtPolyQuery {
public:
    std::optional<WalkableMesh::Spot> result;

    NearestSpot(const dtNavMeshQuery& meshQuery, Vector3 from, float maxDistance, float riseLimit)
        : query(meshQuery), origin(from), distance(maxDistance), maxRise(riseLimit)
    {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override
    {
        for (const dtPolyRef polygon : std::span(polygons, count)) {
            Vector3 point;
            query.closestPointOnPoly(polygon, &origin.x, &point.x, nullptr);
            // The distance shrinks with each hit, so a later polygon wins only when it is at least
            // as near. The check also drops points in the corners of the box, which lie further
            // off than its reach.
            if (Vector3::Distance(point, origin) <= distance && std::abs(point.y - origin.y) <= maxRise) {
                distance = Vector3::Distance(point, origin);
                result = {polygon, point};
            }
        }
    }

private:
    const dtNavMeshQuery& query;
    Vector3 origin;
    float distance;
    float maxRise;
};

}  // namespace

WalkableMesh::WalkableMesh(unsigned char* data, int size)
{
    if (dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
        // The mesh owns the data only once init has succeeded, so after a failure it must be freed
        // here. Later on the mesh frees it, also when the query cannot be set up.
        dtFree(data);
        throw std::runtime_error("The navigation mesh is malformed");
    }
    if (dtStatusFailed(query.init(&mesh, MaxSearchNodes)))
        throw std::bad_alloc();
}

std::optional<WalkableMesh::Spot> WalkableMesh::Nearest(Vector3 point, float maxDistance) const
{
    return Search(point, maxDistance, maxDistance);
}

std::optional<WalkableMesh::Spot> WalkableMesh::NearestOnLevel(Vector3 point, float maxDistance) const
{
    const auto level = Search(point, maxDistance, SameLevel);
    return level ? level : Nearest(point, maxDistance);
}

std::optional<WalkableMesh::Spot> WalkableMesh::Search(Vector3 point, float maxDistance, float maxRise) const
{
    // The negated comparison turns away a NaN distance too, which a plain test for less than zero
    // would let through.
    if (!point.IsFinite() || !(maxDistance >= 0))
        return {};
    const float limit = std::min(maxDistance, WidestReach);
    // With a limit of 10 the reaches are 0.5, 1.5, 4.5 and 10. The first hit is the nearest of
    // all, since whatever lies outside the box is further away than its reach.
    for (float reach = std::min(FirstReach, limit);; reach = std::min(reach * 3, limit)) {
        const Vector3 extents{reach, std::min(reach, maxRise), reach};
        NearestSpot nearest(query, point, reach, maxRise);
        query.queryPolygons(&point.x, &extents.x, &everywhere, &nearest);
        if (nearest.result || reach == limit)
            return nearest.result;
    }
}

}  // namespace cw
