/*
 * Answers ray, shape-cast and overlap queries from the colliders in PhysicsWorld's broad phase,
 * and passes simulation control on to that world. The casts turn their arguments into a point,
 * capsule or box and meet in one template, Cast, while the overlaps meet in ForEachOverlap. Both
 * take candidates from the broad phase, check the layer, and only then run the exact geometry
 * test. Casts keep their hits in order as they arrive; overlaps are sorted once, at the end.
 */
#include "platform/physics/physics.h"

#include "platform/physics/geometry/overlaps.h"
#include "platform/physics/world/conversions.h"
#include "platform/physics/world/physics_world.h"

#include <algorithm>

namespace cw::Physics {
namespace {

using geometry::Aabb;
using geometry::Box;
using geometry::Capsule;

/// Metres. Stands in for an endless cast.
constexpr double Horizon = 1e6;

Aabb BoundsOf(const btVector3& point)
{
    return {point, point};
}

Aabb BoundsOf(const auto& shape)
{
    return shape.Bounds();
}

bool IsFinite(const Aabb& region)
{
    // An infinite corner gives an infinite or NaN extent, since infinity minus infinity is NaN,
    // and either one carries through the sum. One test therefore covers both corners on three
    // axes.
    const btVector3 size = region.max - region.min;
    return std::isfinite(size.x() + size.y() + size.z());
}

BroadPhase::Trees TreesFor(const BroadPhase& colliders, QueryFilter filter)
{
    // This narrows the search by whole trees. A tree that is picked may still hold colliders on
    // other layers, so the visitors below check each proxy's layer again.
    const bool solidsOnly = filter.triggers == QueryTriggerInteraction::Ignore;
    return colliders.Holding(filter.layers, solidsOnly ? BroadPhase::Solids : BroadPhase::All);
}

Capsule MakeCapsule(Vector3 bottom, Vector3 top, float radius)
{
    // A negative radius becomes 0, which leaves a bare segment, and an infinite one becomes
    // Horizon. Equal ends make a sphere.
    return {Widen(bottom), Widen(top), std::clamp<double>(radius, 0, Horizon)};
}

Box MakeBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation)
{
    return {Widen(centre, rotation), Widen(halfExtents).absolute()};
}

/// Puts `hit` among the first `count` of `hits`, which are in order, and returns the new count.
int InsertByDistance(const RaycastHit& hit, std::span<RaycastHit> hits, int count)
{
    // Equal distances are settled by collider id, so the result does not depend on the order in
    // which the trees yield colliders.
    const auto comesBefore = [&](const RaycastHit& other) {
        return std::pair(hit.distance, hit.collider.Id()) < std::pair(other.distance, other.collider.Id());
    };
    // `hits` must not be empty: with a size of 0 it would count as full, and its last element
    // would be read. Cast turns empty buffers away first.
    const bool full = count == std::ssize(hits);
    if (full && !comesBefore(hits.back()))
        return count;
    // Worse hits shift back by one until the slot is found. With distances 1, 3 and 5 filling a
    // buffer of three, a hit at 2 starts at slot 2, copies 3 over 5 and lands in slot 1.
    int slot = full ? count - 1 : count;
    for (; slot > 0 && comesBefore(hits[slot - 1]); --slot)
        hits[slot] = hits[slot - 1];
    hits[slot] = hit;
    return full ? count : count + 1;
}

template <class Mover>
int Cast(const Mover& mover, Vector3 direction, float distance, std::span<RaycastHit> hits, QueryFilter filter)
{
    const Aabb start = BoundsOf(mover);
    // `!(distance > 0)` rather than `distance <= 0` also turns away NaN, for which both
    // comparisons are false.
    if (hits.empty() || !(distance > 0) || !(direction.SqrMagnitude() > 0) || !direction.IsFinite() || !IsFinite(start))
        return 0;

    // The direction is made unit length so that the path's length is in metres whatever the caller
    // passed. This path is shortened during the search, and the broad phase reads it by reference.
    geometry::Path path{Widen(direction).normalized(), std::min<double>(distance, Horizon)};
    int count = 0;
    const BroadPhase& colliders = PhysicsWorld::Get().Colliders();
    colliders.ForEachAlong(start, path, TreesFor(colliders, filter), [&](const ColliderProxy& proxy) {
        if (!filter.layers.Contains(proxy.layer))
            return true;
        if (const auto impact = geometry::Cast(mover, path, proxy.Shape())) {
            const RaycastHit hit{proxy.collider, Narrow(impact->point), Narrow(impact->normal),
                                 static_cast<float>(impact->distance)};
            count = InsertByDistance(hit, hits, count);
            // Once the buffer is full, nothing beyond its last hit can get in, so the rest of the
            // search is cut short there. A Raycast has one slot and so shortens from its first hit
            // on. nextafter leaves the length just past that distance, because a collider exactly
            // as far away may still win by its id.
            if (count == std::ssize(hits))
                path.length = std::min<double>(path.length, std::nextafter(hits.back().distance, Mathf::Infinity));
        }
        // The search goes on after a hit, as the trees do not yield colliders by distance.
        return true;
    });
    return count;
}

/// Calls `found(collider)` for each collider that overlaps `probe`, until it returns false.
void ForEachOverlap(const geometry::Shape& probe, QueryFilter filter, auto found)
{
    const Aabb region = geometry::BoundsOf(probe);
    if (!IsFinite(region))
        return;
    const BroadPhase& colliders = PhysicsWorld::Get().Colliders();
    colliders.ForEachNear(region, TreesFor(colliders, filter), [&](const ColliderProxy& proxy) {
        // True means carry on. A wrong layer or a miss gives true at once, and only a real overlap
        // lets `found` decide.
        return !filter.layers.Contains(proxy.layer) || !geometry::Overlap(probe, proxy.Shape()) ||
               found(proxy.collider);
    });
}

void SortByCreation(std::span<Ref<Collider>> colliders)
{
    std::ranges::sort(colliders, {}, &Ref<Collider>::Id);
}

}  // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance, QueryFilter filter)
{
    RaycastHit hit;
    // A buffer of one keeps just the nearest hit.
    if (RaycastNonAlloc(origin, direction, {&hit, 1}, distance, filter) == 0)
        return {};
    return hit;
}

int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> hits, float distance, QueryFilter filter)
{
    return Cast(Widen(origin), direction, distance, hits, filter);
}

int SphereCastNonAlloc(Vector3 centre, float radius, Vector3 direction, std::span<RaycastHit> hits, float distance,
                       QueryFilter filter)
{
    return CapsuleCastNonAlloc(centre, centre, radius, direction, hits, distance, filter);
}

int CapsuleCastNonAlloc(Vector3 bottom, Vector3 top, float radius, Vector3 direction, std::span<RaycastHit> hits,
                        float distance, QueryFilter filter)
{
    return Cast(MakeCapsule(bottom, top, radius), direction, distance, hits, filter);
}

int BoxCastNonAlloc(Vector3 centre, Vector3 halfExtents, Quaternion rotation, Vector3 direction,
                    std::span<RaycastHit> hits, float distance, QueryFilter filter)
{
    return Cast(MakeBox(centre, halfExtents, rotation), direction, distance, hits, filter);
}

int OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Ref<Collider>> results, QueryFilter filter)
{
    return OverlapCapsuleNonAlloc(centre, centre, radius, results, filter);
}

int OverlapCapsuleNonAlloc(Vector3 bottom, Vector3 top, float radius, std::span<Ref<Collider>> results,
                           QueryFilter filter)
{
    // The callback stores a collider before it checks for room, so an empty buffer has to leave
    // here.
    if (results.empty())
        return 0;
    std::size_t count = 0;
    ForEachOverlap(MakeCapsule(bottom, top, radius), filter, [&](Collider& collider) {
        results[count++] = collider;
        // Stops the search when the buffer is full. The colliders kept are then the first ones
        // found, not the nearest or the oldest.
        return count < results.size();
    });
    SortByCreation(results.first(count));
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation, QueryFilter filter)
{
    std::vector<Ref<Collider>> results;
    ForEachOverlap(MakeBox(centre, halfExtents, rotation), filter, [&](Collider& collider) {
        results.emplace_back(collider);
        return true;
    });
    SortByCreation(results);
    return results;
}

bool CheckSphere(Vector3 centre, float radius, QueryFilter filter)
{
    // One slot is enough, since the search ends at the first overlap.
    Ref<Collider> any;
    return OverlapSphereNonAlloc(centre, radius, {&any, 1}, filter) > 0;
}

std::optional<Penetration> ComputePenetration(const Collider& first, Vector3 firstPosition, Quaternion firstRotation,
                                              const Collider& second, Vector3 secondPosition, Quaternion secondRotation)
{
    // The shapes are in local space and are posed below from the arguments. A collider without a
    // shape gives no result.
    const auto& firstShape = ColliderProxy::Current(first).local.shape;
    const auto& secondShape = ColliderProxy::Current(second).local.shape;
    if (!firstShape || !secondShape || !firstPosition.IsFinite() || !secondPosition.IsFinite())
        return {};
    const auto move = geometry::Separation(geometry::Transformed(*firstShape, Widen(firstPosition, firstRotation)),
                                           geometry::Transformed(*secondShape, Widen(secondPosition, secondRotation)));
    if (!move)
        return {};
    // Splits the move into direction and length: (0, 0.3, 0) becomes (0, 1, 0) and 0.3.
    return Penetration{Narrow(move->normalized()), static_cast<float>(move->length())};
}

bool GetIgnoreLayerCollision(int firstLayer, int secondLayer)
{
    return !PhysicsWorld::Get().layers.Meet(firstLayer, secondLayer);
}

SimulationMode GetSimulationMode()
{
    return PhysicsWorld::Get().mode;
}

void SetSimulationMode(SimulationMode mode)
{
    PhysicsWorld::Get().mode = mode;
}

void Simulate(float seconds)
{
    PhysicsWorld::Get().Step(seconds);
}

}  // namespace cw::Physics
