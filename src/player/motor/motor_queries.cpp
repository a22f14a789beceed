// What the capsule motor sees of the world: physics queries, filtered down to what is in its way.

#include "platform/physics/rigidbody.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

// Casts start this far back, so that they also find the surfaces that the capsule already touches.
constexpr float SweepBackOff = 0.002f;
// Much longer than the other, because the ground must still be found when the capsule has sunk
// into it. A cast that starts inside a collider reports distance zero, and KeepHits drops that.
constexpr float GroundSweepBackOff = 0.1f;

/// Moves the entries that pass to the front, in no particular order, and counts them.
template <class T, class Test>
int Keep(std::span<T> entries, Test passes)
{
    int count = static_cast<int>(entries.size());
    // Going backwards, the entry that fills a hole has already passed the test. With [a, x, b] and
    // x refused, b moves into the second place and the count becomes 2.
    for (int i = count - 1; i >= 0; --i)
        if (!passes(entries[i]))
            entries[i] = entries[--count];
    return count;
}

// Drops hits at distance zero or less, which are colliders that the cast started in or that lie
// behind the start once a back-off is taken off.
template <class Test>
MotorCast KeepHits(std::span<RaycastHit> hits, Test passes)
{
    MotorCast cast{Keep(hits, [&](const RaycastHit& hit) { return hit.distance > 0 && passes(*hit.collider); })};
    // The minimum of an empty range is undefined, so `closest` is filled in when something was
    // kept and otherwise stays at its default.
    if (cast)
        cast.closest = std::ranges::min(hits.first(cast.count), {}, &RaycastHit::distance);
    return cast;
}

}  // namespace

struct CapsuleCharacterMotor::PlacedCapsule {
    Vector3 bottom, top;
    float radius;

    // The result is a view into the caller's buffer, valid until that buffer is used again. Hits
    // that do not fit are left out.
    std::span<RaycastHit> Cast(Vector3 direction, float distance, std::span<RaycastHit> results,
                               QueryFilter filter) const
    {
        return results.first(Physics::CapsuleCastNonAlloc(bottom, top, radius, direction, results, distance, filter));
    }
    std::span<Ref<Collider>> Overlaps(std::span<Ref<Collider>> results, QueryFilter filter) const
    {
        return results.first(Physics::OverlapCapsuleNonAlloc(bottom, top, radius, results, filter));
    }
};

// Inflating grows the radius and also moves the sphere centres apart, so 0.02 adds 0.02 at the
// sides and 0.04 at each end.
CapsuleCharacterMotor::PlacedCapsule CapsuleCharacterMotor::PlaceCapsule(Vector3 position, Quaternion rotation,
                                                                         float inflate) const
{
    const Vector3 up = rotation * LocalUp;
    return {position + up * (BottomSphereCentreLocal().y - inflate),
            position + up * (TopSphereCentreLocal().y + inflate), CapsuleRadius + inflate};
}

// Triggers are ignored here, so nothing that uses this filter is stopped by one.
QueryFilter CapsuleCharacterMotor::SolidFilter(bool stableLayersOnly) const
{
    return {stableLayersOnly ? collisionLayers & StandableLayers : collisionLayers, QueryTriggerInteraction::Ignore};
}

bool CapsuleCharacterMotor::IsSolidCollider(const Collider& collider) const
{
    return &collider != Capsule.Get() && PassesBodyAndClientFilter(collider);
}

bool CapsuleCharacterMotor::PassesBodyAndClientFilter(const Collider& collider) const
{
    // A collider without a rigidbody skips these rules and goes straight to the client.
    if (const Ref<Rigidbody> body = collider.AttachedRigidbody()) {
        const bool dynamic = !body->IsKinematic();
        // While the carrier moves the character, kinematic bodies other than the carrier still
        // block it.
        if (ridingCarrier && (dynamic || body == carrierBody))
            return false;
        if (dynamic && PushMode == BodyPushMode::PassThroughDynamic) {
            // A query with a side effect: a sleeping body that the capsule passes through is
            // woken, even if the query was just a probe.
            body->WakeUp();
            return false;
        }
    }
    // The client is asked last, so it does not hear of colliders already refused. Without a
    // client, whatever gets this far is solid.
    return !Client || Client->AcceptsCollider(collider);
}

MotorCast CapsuleCharacterMotor::KeepSolidHits(std::span<RaycastHit> hits) const
{
    return KeepHits(hits, [this](const Collider& collider) { return IsSolidCollider(collider); });
}

// Leaves out the motor's own capsule and nothing else: neither the client nor the push mode has a
// say, and the layers are the caller's choice.
int CapsuleCharacterMotor::OverlapAt(Vector3 position, Quaternion rotation, std::span<Ref<Collider>> results,
                                     QueryFilter filter, float inflate) const
{
    return Keep(PlaceCapsule(position, rotation, inflate).Overlaps(results, filter),
                [this](const Ref<Collider>& collider) { return collider != Capsule; });
}

// As raw as OverlapAt, and without a back-off, so a collider that the capsule already overlaps is
// not reported.
MotorCast CapsuleCharacterMotor::CastAt(Vector3 position, Quaternion rotation, Vector3 direction, float distance,
                                        std::span<RaycastHit> results, QueryFilter filter, float inflate) const
{
    return KeepHits(PlaceCapsule(position, rotation, inflate).Cast(direction, distance, results, filter),
                    [this](const Collider& collider) { return &collider != Capsule.Get(); });
}

int CapsuleCharacterMotor::CollectSolidOverlaps(Vector3 position, Quaternion rotation, std::span<Ref<Collider>> results,
                                                float inflate, bool stableLayersOnly) const
{
    return Keep(PlaceCapsule(position, rotation, inflate).Overlaps(results, SolidFilter(stableLayersOnly)),
                [this](const Ref<Collider>& collider) { return IsSolidCollider(*collider); });
}

// Takes no back-off either: the ray begins exactly at `origin`.
MotorCast CapsuleCharacterMotor::RaycastSolid(Vector3 origin, Vector3 direction, float distance,
                                              std::span<RaycastHit> results, bool stableLayersOnly) const
{
    const int count = Physics::RaycastNonAlloc(origin, direction, results, distance, SolidFilter(stableLayersOnly));
    return KeepSolidHits(results.first(count));
}

MotorCast CapsuleCharacterMotor::SweepCapsuleSolid(Vector3 position, Quaternion rotation, Vector3 direction,
                                                   float distance, std::span<RaycastHit> results, float inflate,
                                                   bool stableLayersOnly) const
{
    const std::span<RaycastHit> hits =
        PlaceCapsule(position - direction * SweepBackOff, rotation, inflate)
            .Cast(direction, distance + SweepBackOff, results, SolidFilter(stableLayersOnly));
    // Taken off before the filter, so distances count from `position`: a surface hit at 0.502 is
    // 0.5 ahead, while one exactly touched comes to zero and is dropped. FindNextHit adds its own
    // run-up for that reason.
    for (RaycastHit& hit : hits)
        hit.distance -= SweepBackOff;
    return KeepSolidHits(hits);
}

/// The distance comes out negative when the capsule has sunk into the ground.
std::optional<RaycastHit> CapsuleCharacterMotor::GroundSweep(Vector3 position, Quaternion rotation, Vector3 direction,
                                                             float distance)
{
    // Considers just the standable layers and overwrites `sweepHits`, so results of an earlier
    // sweep must be used before this call.
    MotorCast cast = KeepSolidHits(PlaceCapsule(position - direction * GroundSweepBackOff, rotation, 0)
                                       .Cast(direction, distance + GroundSweepBackOff, sweepHits, SolidFilter(true)));
    if (!cast)
        return std::nullopt;
    // Taken off after the filter, unlike in SweepCapsuleSolid, so that ground above the feet
    // survives: sunk by 0.03, the cast hits at 0.07 and the result is -0.03.
    cast.closest.distance -= GroundSweepBackOff;
    return cast.closest;
}

/// The result lives in `probedColliders`.
std::span<const Ref<Collider>> CapsuleCharacterMotor::SolidOverlapsAt(Vector3 position, float inflate)
{
    // The next call overwrites the span, so callers finish with it first. The capsule is turned as
    // simRotation says.
    return std::span(probedColliders).first(CollectSolidOverlaps(position, simRotation, probedColliders, inflate));
}

std::optional<Penetration> CapsuleCharacterMotor::PenetrationAt(Vector3 position, const Collider& other) const
{
    // The other collider is taken where its transform stands now, so platforms must have been
    // moved before they are tested.
    return Physics::ComputePenetration(*Capsule, position, simRotation, other, other.transform->Position(),
                                       other.transform->Rotation());
}

// Gives the first in query order, not the deepest. The callers move out of it and ask again.
std::optional<CapsuleCharacterMotor::Overlap>
CapsuleCharacterMotor::FirstPenetration(std::span<const Ref<Collider>> colliders, bool skipMovingBodies) const
{
    for (const Ref<Collider>& collider : colliders) {
        if (skipMovingBodies && GetMovingBody(*collider))
            continue;
        if (const std::optional<Penetration> penetration = PenetrationAt(simPosition, *collider))
            return Overlap{collider, *penetration};
    }
    return std::nullopt;
}

}  // namespace cw
