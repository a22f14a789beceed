// The first half of a motor's step: getting out of the level's geometry, finding the ground and snapping onto it.

#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

// Also the least that SenseGround looks, whatever distance it is given.
constexpr float MinGroundProbeDistance = 0.005f;
/// Raises a jumping capsule clear of the ground that it stood on.
constexpr float SuspendedLift = 0.0075f;
constexpr int MaxGroundSweeps = 3;
/// How much farther the probe may slide down an unstable surface in search of stable ground.
constexpr float MaxProbeSlide = 0.02f;

// One bad component discards the whole vector, since it would spread through the dot products and
// reach the position. Infinities pass.
void ZeroIfNotANumber(Vector3& v)
{
    if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z))
        v = {};
}

}  // namespace

// Runs before StepMovementPhase, which relies on the ground contact and carried velocity left
// here.
void CapsuleCharacterMotor::StepGroundingPhase(float dt)
{
    if (!HasClient())
        return;
    BeginStep(dt);
    ApplyQueuedMove(dt);

    // Saved before the reset, because ProbeGround compares the two to notice a landing.
    previousGroundContact.CopyFromReport(groundContact);
    groundContact = {{.GroundNormal = upAxis}};
    if (moveCollisions)
        LeaveStaticOverlaps();
    if (groundProbing)
        ProbeGround();

    // Cleared after the probe, whose reach depends on a stable hit in the last movement phase. The
    // ride on the carrier below may set it again.
    stableHitDuringMove = false;
    groundingSuspended = false;
    if (groundingSuspendTimer > 0)
        groundingSuspendTimer -= dt;

    if (groundProbing)
        Client->OnGroundingResolved(dt);
    // Comes after the probe, since the carrier is chosen from the new ground contact.
    if (BodyInteraction)
        UpdateCarrier(dt);
}

void CapsuleCharacterMotor::BeginStep(float dt)
{
    ZeroIfNotANumber(MoveVelocity);
    ZeroIfNotANumber(carriedVelocity);
    pushedBodies.clear();
    Client->OnBeforeMotorStep(dt);

    // Read after the callback, so a client that moves the transform there has its move respected.
    stepStartPosition = simPosition = transform->Position();
    SetSimRotation(transform->Rotation());
    stepStartRotation = simRotation;
    bodyHitCount = 0;
    overlapCount = 0;
}

void CapsuleCharacterMotor::ApplyQueuedMove(float dt)
{
    if (!queuedMovePosition)
        return;
    // Emptied as it is read, so a request is carried out once.
    const Vector3 target = *std::exchange(queuedMovePosition, std::nullopt);
    if (!moveCollisions) {
        simPosition = target;
        return;
    }
    // A local velocity: what the sweep and the pushes do to it leaves MoveVelocity alone.
    Vector3 velocity = VelocityToReach(simPosition, target, dt);
    if (SweepMove(velocity, dt) && BodyInteraction)
        PushRigidbodies(velocity, dt);
}

/// Moving bodies are left for the movement phase, when platforms stand at their new poses.
void CapsuleCharacterMotor::LeaveStaticOverlaps()
{
    for (int pass = 0; pass < MaxDepenetrationIterations; ++pass) {
        const std::optional<Overlap> overlap = FirstPenetration(SolidOverlapsAt(simPosition), true);
        if (!overlap)
            return;
        // One collider is handled in each pass and the overlaps are then queried afresh, because
        // leaving one may enter or clear another.
        simPosition += overlap->penetration.direction * (overlap->penetration.distance + CollisionOffset);
        RecordOverlap(overlap->penetration.direction, overlap->collider);
    }
}

// Contacts beyond the buffer are dropped; the capsule has still been moved out of them.
void CapsuleCharacterMotor::RecordOverlap(Vector3 normal, Ref<Collider> collider)
{
    if (overlapCount < BufferSize)
        overlapContacts[overlapCount++] = {normal, collider};
}

void CapsuleCharacterMotor::ProbeGround()
{
    // No ground is sensed, so the contact keeps its empty state and the character counts as
    // airborne.
    if (IsGroundingSuspended()) {
        simPosition += upAxis * SuspendedLift;
        return;
    }
    SenseGround(simPosition, simRotation, GroundProbeDistance(), groundContact);

    const bool landed = groundContact.StableGround && !previousGroundContact.StableGround;
    // The fall is dropped and the level part kept: (3, -8, 0) on flat ground becomes (3, 0, 0).
    // One who was already on stable ground keeps the velocity as it is.
    if (landed)
        MoveVelocity = LayOnSurface(Vector3::ProjectOnPlane(MoveVelocity, upAxis), groundContact.GroundNormal);
}

/// A walker reaches far down to follow stairs and slopes; one in the air must not be pulled down from there.
float CapsuleCharacterMotor::GroundProbeDistance() const
{
    const bool walking = previousGroundContact.StableGround || stableHitDuringMove;
    if (!walking || previousGroundContact.SnapBlocked)
        return MinGroundProbeDistance;
    const float stepHeight = StepClimbing == StepClimbMode::Off ? 0 : StepHeightLimit;
    // A radius of 0.5 and a step limit of 0.3 reach 0.5 down, plus the extra; a limit of 0.7
    // reaches 0.7.
    return std::max(CapsuleRadius, stepHeight) + ExtraGroundProbeDistance;
}

// Moves `position` in place. If no stable ground turns up, the report keeps the last unstable
// surface, with AnyGround set and StableGround not.
void CapsuleCharacterMotor::SenseGround(Vector3& position, Quaternion rotation, float distance,
                                        GroundContactReport& report)
{
    const Vector3 up = rotation * LocalUp;
    Vector3 direction = -up;
    float remaining = std::max(distance, MinGroundProbeDistance);

    for (int sweeps = 0; sweeps < MaxGroundSweeps && remaining > 0; ++sweeps) {
        const std::optional<RaycastHit> hit = GroundSweep(position, rotation, direction, remaining);
        if (!hit)
            return;
        SurfaceStabilityReport surface =
            EvaluateSurface(*hit, position + direction * hit->distance, simRotation, MoveVelocity);
        report = {{.AnyGround = true,
                   .StableGround = surface.Stable,
                   .SnapBlocked = surface.Stable && !PassesLedgeAndBendChecks(surface, MoveVelocity),
                   .GroundNormal = hit->normal,
                   .InnerNormal = surface.InnerNormal,
                   .OuterNormal = surface.OuterNormal},
                  hit->collider,
                  hit->point};

        if (surface.Stable) {
            // A negative distance raises the capsule: sunk by 0.03, it goes up 0.03 plus the gap.
            // A blocked snap still reports stable ground but leaves the capsule where it is.
            if (!report.SnapBlocked)
                position += direction * (hit->distance - CollisionOffset);
            Client->OnGroundContact(*hit->collider, hit->normal, hit->point, surface);
            return;
        }

        const Vector3 slide = direction * hit->distance + up * std::max(hit->distance, CollisionOffset);
        position += slide;
        // However much reach is left, the next sweep gets at most MaxProbeSlide: 0.5 becomes 0.02.
        remaining = Mathf::Clamp(remaining - slide.Magnitude(), 0, MaxProbeSlide);
        direction = Vector3::ProjectOnPlane(direction, hit->normal).Normalized();
    }
}

}  // namespace cw
