/*
 * Moves a walker along a Detour corridor in strides of up to half a metre. The corridor stands at
 * the end of the current stride while position catches up with it. PlanTo fills the corridor;
 * Advance spends a distance along it and calls BeginStride whenever position has reached the
 * stride's end.
 */
#include "platform/navigation/route.h"

#include <array>
#include <new>

namespace cw {
namespace {

constexpr int MaxPolygons = 256;
// Bounds the work of one call, and its reach to about 8 m.
constexpr int MaxStridesPerAdvance = 16;
// Metres.
constexpr float StrideLength = 0.5f;
constexpr float GoalSearchRadius = 30;
constexpr float ShortcutRange = 30;
constexpr float CloseEnough = 0.01f;

float GroundDistance(Vector3 a, Vector3 b)
{
    return (a - b).WithY(0).Magnitude();
}

}  // namespace

Route::Route(const WalkableMesh& walkable, WalkableMesh::Spot start)
    : mesh(walkable), position(start.point), goal(start.point)
{
    if (!corridor.init(MaxPolygons))
        throw std::bad_alloc();
    corridor.reset(start.polygon, &start.point.x);
}

void Route::PlanTo(Vector3 newGoal)
{
    goal = newGoal;
    // The corridor is ahead by what is left of the stride.
    corridor.movePosition(&position.x, &mesh.query, &mesh.everywhere);
    // Walker and corridor now agree, with no stride under way.
    position = StrideEnd();
    corridor.reset(corridor.getFirstPoly(), &position.x);
    // Set before the search, so that both early returns leave a route that Advance refuses to
    // walk.
    onLastLeg = finished = true;
    cutShort = false;
    const auto target = mesh.Nearest(goal, GoalSearchRadius);
    if (!target)
        return;

    // One shorter than the corridor, because setCorridor needs fewer polygons than the corridor's
    // capacity.
    std::array<dtPolyRef, MaxPolygons - 1> path;
    int count = 0;
    const dtStatus status = mesh.query.findPath(corridor.getFirstPoly(), target->polygon, &position.x, &target->point.x,
                                                &mesh.everywhere, path.data(), &count, static_cast<int>(path.size()));
    if (dtStatusFailed(status) || count == 0)
        return;
    Vector3 end = target->point;
    // The search stopped short of the target, so the way ends at the nearest point of the last
    // polygon it reached.
    if (path[count - 1] != target->polygon)
        mesh.query.closestPointOnPoly(path[count - 1], &target->point.x, &end.x, nullptr);
    corridor.setCorridor(&end.x, path.data(), count);
    // Tells a way too long for the array from a goal that cannot be reached; both end early.
    cutShort = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    onLastLeg = finished = false;
    CutCorners();
}

void Route::CutCorners()
{
    // The search measures between the middles of edges, which on open ground gives needless bends.
    const Vector3 end = End();
    // Detour stretches the line it tests to the full range, so a nearer end has to shorten it.
    corridor.optimizePathVisibility(&end.x, std::min(GroundDistance(StrideEnd(), end), ShortcutRange), &mesh.query,
                                    &mesh.everywhere);
}

float Route::DistanceLeft(float stoppingDistance) const
{
    // Before the last leg the goal may be close but behind a wall, so the straight distance must
    // not stop the walker.
    return onLastLeg ? GroundDistance(position, goal) - stoppingDistance : Mathf::Infinity;
}

bool Route::Advance(float distance, float stoppingDistance)
{
    if (finished || DistanceLeft(stoppingDistance) <= 0)
        return false;
    for (int strides = 0; strides < MaxStridesPerAdvance; ++strides) {
        if (position == StrideEnd() && !BeginStride())
            break;
        // The extra centimetre carries the walker just past the limit, so that rounding cannot
        // leave a remainder. Stopping at 2 m from 2.3 m away allows 0.31 m, and the next call
        // returns false.
        const float allowed = std::min(distance, DistanceLeft(stoppingDistance) + CloseEnough);
        const float toStrideEnd = Vector3::Distance(position, StrideEnd());
        position = Vector3::MoveTowards(position, StrideEnd(), std::max(allowed, 0.0f));
        if (allowed <= toStrideEnd)
            break;
        // The rest goes into the next stride: of 0.7 m with 0.2 m to the stride's end, 0.5 m is
        // left.
        distance -= toStrideEnd;
    }
    return true;
}

bool Route::BeginStride()
{
    // The search starts with the walker's own position, and may repeat a corner that it is standing on.
    constexpr int lookAhead = 3;
    float corners[3 * lookAhead];
    unsigned char flags[lookAhead];
    dtPolyRef polygons[lookAhead];
    finished = corridor.findCorners(corners, flags, polygons, lookAhead, &mesh.query, &mesh.everywhere) == 0;
    if (finished)
        return false;
    onLastLeg = flags[0] & DT_STRAIGHTPATH_END;

    const Vector3 corner{corners[0], corners[1], corners[2]};
    const Vector3 next = Vector3::MoveTowards(position, corner, StrideLength);
    // Keeps the stride on the mesh and may end it short of next, which is why Advance heads for
    // StrideEnd.
    corridor.movePosition(&next.x, &mesh.query, &mesh.everywhere);
    // New ground comes into view at a corner, so a shorter way may open up.
    if (next == corner && !onLastLeg)
        CutCorners();
    return true;
}

}  // namespace cw
