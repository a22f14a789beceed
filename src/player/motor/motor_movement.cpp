// The second half of a motor's step: the swept move that slides along obstacles, climbs steps and stops in corners.

#include "platform/physics/rigidbody.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

/// Metres per second below which the character stands still.
constexpr float MinSpeed = 0.01f;
/// How near a collider must be at the end of a step to be reported.
constexpr float OverlapReportReach = 0.02f;
/// The most that a face's normal may lean, as a share of up, for it to be the riser of a step.
constexpr float MaxRiserLean = 0.01f;

/// The line along which two surfaces meet, pointing the way of `velocity`, if `enteringVelocity` leads into the wedge
/// between them.
std::optional<Vector3> TestCreaseBlock(Vector3 velocity, Vector3 enteringVelocity, Vector3 normalA, Vector3 normalB)
{
    constexpr float tolerance = 0.001f;
    if (Vector3::Dot(normalA, normalB) >= 1 - tolerance)
        return std::nullopt;

    const Vector3 crease = Vector3::Cross(normalA, normalB).Normalized();
    const auto across = [crease](Vector3 v) { return Vector3::ProjectOnPlane(v, crease).Normalized(); };
    const Vector3 a = across(normalA), b = across(normalB), origin = -across(enteringVelocity);
    if (Vector3::Dot(a, b) > std::min(Vector3::Dot(origin, a), Vector3::Dot(origin, b)) + tolerance)
        return std::nullopt;
    return Vector3::Dot(crease, velocity) < 0 ? -crease : crease;
}

}  // namespace

/// One swept move in progress.
struct CapsuleCharacterMotor::Sweep {
    Vector3& velocity;
    Vector3 position;
    Vector3 direction;
    float remaining;
    SweepState state = SweepState::Fresh;
    Vector3 previousVelocity;
    Vector3 previousNormal;
};

void CapsuleCharacterMotor::StepMovementPhase(float dt)
{
    if (!HasClient())
        return;
    Quaternion rotation = simRotation;
    Client->ComputeRotation(rotation, dt);
    SetSimRotation(std::exchange(queuedRotation, std::nullopt).value_or(rotation));

    if (moveCollisions && BodyInteraction) {
        ReseatOnCarrier();
        LeaveAllOverlaps();
    }

    Client->ComputeVelocity(MoveVelocity, dt);
    // Written this way round, a velocity that is not a number stops the character too.
    if (!(MoveVelocity.Magnitude() >= MinSpeed))
        MoveVelocity = ZeroVector;
    else if (moveCollisions)
        SweepMove(MoveVelocity, dt);
    else
        simPosition += MoveVelocity * dt;

    if (BodyInteraction)
        PushRigidbodies(MoveVelocity, dt);
    if (PlanarConstraint)
        simPosition = stepStartPosition + Constrained(simPosition - stepStartPosition);
    if (ReportEndOfStepOverlaps)
        for (const Ref<Collider>& collider : SolidOverlapsAt(simPosition, OverlapReportReach))
            if (collider)
                Client->OnOverlapContact(*collider);
    Client->OnAfterMotorStep(dt);
}

Vector3 CapsuleCharacterMotor::Constrained(Vector3 motion) const
{
    return PlanarConstraint ? Vector3::ProjectOnPlane(motion, PlanarConstraintNormal) : motion;
}

/// Bends `velocity` as it goes. False when the iterations ran out, or there was no time to move in.
bool CapsuleCharacterMotor::SweepMove(Vector3& velocity, float dt)
{
    if (dt <= 0)
        return false;
    velocity = Constrained(velocity);
    Sweep sweep{velocity, simPosition, velocity.Normalized(), velocity.Magnitude() * dt};

    for (const OverlapContact& contact : OverlapContacts()) {
        if (Vector3::Dot(sweep.direction, contact.Normal) < 0) {
            const bool stable = IsStandableNormal(contact.Normal) && !IsGroundingSuspended();
            ResolveHitVelocity(sweep, ObstructionNormalFor(contact.Normal, stable), stable);
        }
    }

    int sweeps = 0;
    for (bool blocked = true; blocked && sweep.remaining > 0 && sweeps <= MaxMoveIterations; ++sweeps) {
        const std::optional<RaycastHit> hit = FindNextHit(sweep);
        blocked = hit.has_value();
        if (hit)
            MeetObstacle(sweep, *hit);
    }

    const bool withinBudget = sweeps <= MaxMoveIterations;
    if (!withinBudget && DropRemainingMoveOnIterationLimit)
        sweep.remaining = 0;
    if (!withinBudget && ZeroVelocityOnIterationLimit)
        velocity = ZeroVector;
    simPosition = sweep.position + sweep.direction * sweep.remaining;
    return withinBudget;
}

/// Of the colliders that the capsule is already in, the one that the move heads most squarely into.
std::optional<RaycastHit> CapsuleCharacterMotor::FindStartOverlap(const Sweep& sweep)
{
    std::optional<RaycastHit> hit;
    float mostOpposed = 0;
    for (const Ref<Collider>& collider : SolidOverlapsAt(sweep.position)) {
        const std::optional<Penetration> way = PenetrationAt(sweep.position, *collider);
        if (!way || Vector3::Dot(sweep.direction, way->direction) >= mostOpposed)
            continue;
        mostOpposed = Vector3::Dot(sweep.direction, way->direction);
        const Vector3 centre = sweep.position + simRotation * CapsuleCentreLocal();
        hit = {.collider = collider, .point = centre + way->direction * way->distance, .normal = way->direction};
    }
    return hit;
}

std::optional<RaycastHit> CapsuleCharacterMotor::FindNextHit(const Sweep& sweep)
{
    if (CheckMoveStartOverlaps)
        if (const std::optional<RaycastHit> overlap = FindStartOverlap(sweep))
            return overlap;

    // Glancing hits can wear the gap down to nothing. A wall that is exactly touched is neither overlapped nor ahead,
    // and the capsule would go straight through it, so the cast takes a run-up.
    constexpr float runUp = CollisionOffset / 2;
    MotorCast cast = SweepCapsuleSolid(sweep.position - sweep.direction * runUp, simRotation, sweep.direction,
                                       runUp + sweep.remaining + CollisionOffset, sweepHits);
    cast.closest.distance -= runUp;
    return cast ? std::optional(cast.closest) : std::nullopt;
}

void CapsuleCharacterMotor::MeetObstacle(Sweep& sweep, const RaycastHit& hit)
{
    const float travel = std::max(hit.distance - CollisionOffset, 0.0f);
    sweep.position += sweep.direction * travel;
    sweep.remaining -= travel;

    SurfaceStabilityReport report = EvaluateSurface(hit, sweep.position, simRotation, sweep.velocity);
    if (TryStepUp(sweep, hit.normal, report))
        return;

    const Vector3 obstruction = ObstructionNormalFor(hit.normal, report.Stable);
    const Ref<Rigidbody> body = hit.collider->AttachedRigidbody();
    Client->OnSweepContact(*hit.collider, hit.normal, hit.point, report);
    if (BodyInteraction && body)
        RecordBodyHit({body, hit.point, obstruction, sweep.velocity, report.Stable});
    ResolveHitVelocity(sweep, obstruction, report.Stable && !IsGroundingSuspended());
}

/// Lifts the capsule over a vertical riser. Lower edges need no lift: its round foot rolls over them.
bool CapsuleCharacterMotor::TryStepUp(Sweep& sweep, Vector3 hitNormal, const SurfaceStabilityReport& report)
{
    if (!report.StepFound || StepClimbing == StepClimbMode::Off ||
        std::abs(Vector3::Dot(hitNormal, upAxis)) > MaxRiserLean)
        return false;

    const Vector3 onward = Vector3::ProjectOnPlane(-hitNormal, upAxis).Normalized();
    const Vector3 start = sweep.position + onward * StepReach + upAxis * StepHeightLimit;
    const int count = SweepCapsuleSolid(start, simRotation, -upAxis, StepHeightLimit, sweepHits, 0, true).count;
    for (const RaycastHit& top : std::span(sweepHits).first(count)) {
        if (top.collider == report.StepCollider) {
            sweep.position = start - upAxis * (top.distance - CollisionOffset);
            sweep.velocity = Vector3::ProjectOnPlane(sweep.velocity, upAxis);
            sweep.direction = sweep.velocity.Normalized();
            return true;
        }
    }
    return false;
}

void CapsuleCharacterMotor::ResolveHitVelocity(Sweep& sweep, Vector3 obstructionNormal, bool stableOnHit)
{
    const Vector3 before = sweep.velocity;
    if (before.SqrMagnitude() > 0) {
        if (stableOnHit) {
            stableHitDuringMove = true;
            ProjectVelocityOnObstruction(sweep.velocity, obstructionNormal, true);
        } else {
            DeflectOffUnstable(sweep, obstructionNormal);
        }
        sweep.velocity = Constrained(sweep.velocity);
        sweep.remaining *= sweep.velocity.Magnitude() / before.Magnitude();
        sweep.direction = sweep.velocity.Normalized();
    }
    sweep.previousVelocity = before;
    sweep.previousNormal = obstructionNormal;
}

void CapsuleCharacterMotor::DeflectOffUnstable(Sweep& sweep, Vector3 obstructionNormal)
{
    const std::optional<Vector3> crease =
        sweep.state == SweepState::Deflected
            ? TestCreaseBlock(sweep.velocity, sweep.previousVelocity, obstructionNormal, sweep.previousNormal)
            : std::nullopt;

    if (sweep.state == SweepState::Creased || sweep.state == SweepState::Cornered || (crease && IsGrounded())) {
        sweep.velocity = ZeroVector;
        sweep.state = SweepState::Cornered;
    } else if (crease) {
        sweep.velocity = Vector3::Project(sweep.velocity, *crease);
        sweep.state = SweepState::Creased;
    } else {
        ProjectVelocityOnObstruction(sweep.velocity, obstructionNormal, false);
        sweep.state = SweepState::Deflected;
    }
}

void CapsuleCharacterMotor::ProjectVelocityOnObstruction(Vector3& velocity, Vector3 obstructionNormal, bool stableOnHit)
{
    if (stableOnHit) {
        // A landing keeps only the level part of the speed.
        const Vector3 kept = IsGrounded() ? velocity : Vector3::ProjectOnPlane(velocity, upAxis);
        velocity = LayOnSurface(kept, obstructionNormal);
        return;
    }
    if (IsGrounded()) {
        // Keep to the line where the wall meets the ground, rather than climb the wall.
        const Vector3 along = Vector3::Cross(obstructionNormal, groundContact.GroundNormal).Normalized();
        velocity = LayOnSurface(velocity, Vector3::Cross(along, obstructionNormal).Normalized());
    }
    velocity = Vector3::ProjectOnPlane(velocity, obstructionNormal);
}

/// To a character on the ground, every unstable surface is an upright wall: it is neither pushed up a steep slope nor
/// down under an overhang.
Vector3 CapsuleCharacterMotor::ObstructionNormalFor(Vector3 normal, bool stableOnHit) const
{
    if (stableOnHit || !IsGrounded())
        return normal;
    const Vector3 along = Vector3::Cross(groundContact.GroundNormal, normal).Normalized();
    const Vector3 upright = Vector3::Cross(along, upAxis).Normalized();
    return upright == ZeroVector ? normal : upright;
}

}  // namespace cw
