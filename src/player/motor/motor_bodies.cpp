// The capsule motor among rigid bodies: being carried by one, and pushing the others.

#include "platform/physics/rigidbody.h"
#include "player/motor/capsule_character_motor.h"
#include "player/motor/kinematic_platform_body.h"

namespace cw {
namespace {

// A platform is moved by its driver, not by forces, so what it derived in StepVelocity counts
// here. A kinematic body without a platform falls through to the velocities that physics holds.
BodyVelocity VelocityOf(const Rigidbody& body)
{
    if (body.IsKinematic())
        if (const Ref<KinematicPlatformBody> platform = body.GetComponent<KinematicPlatformBody>())
            return {platform->Velocity(), platform->AngularVelocity()};
    return {body.LinearVelocity(), body.AngularVelocity()};
}

// The dt must be that of the step the angles came from, because a platform's angles wrap: a turn
// of -1 degree is stored as 359 degrees over dt, and Euler(359) gives the same turn back.
Quaternion TurnOver(Vector3 angularVelocity, float dt)
{
    return Quaternion::Euler(angularVelocity * (Mathf::Rad2Deg * dt));
}

/// The character's share of the joint mass; nothing against a body that cannot be moved.
float MassRatio(float characterMass, const Rigidbody& body)
{
    if (body.IsKinematic())
        return 0;
    const float total = characterMass + body.Mass();
    // A character of 75 against a body of 25 gets 0.75. Two masses of zero share evenly instead of
    // dividing by zero.
    return total > 0 ? characterMass / total : 0.5f;
}

}  // namespace

// Null also for a kinematic body without a platform, which therefore counts as level geometry and
// is cleared by LeaveStaticOverlaps.
Ref<Rigidbody> CapsuleCharacterMotor::GetMovingBody(const Collider& collider)
{
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body && (!body->IsKinematic() || body->GetComponent<KinematicPlatformBody>()) ? body : nullptr;
}

BodyVelocity CapsuleCharacterMotor::BodyVelocityAtPoint(const Rigidbody& body, Vector3 point, float dt)
{
    if (dt <= 0)
        return {};
    BodyVelocity velocity = VelocityOf(body);
    if (velocity.angular != ZeroVector) {
        const Vector3 arm = point - body.transform->TransformPoint(body.CenterOfMass());
        // The chord of the arc, not the tangent, so that moving by this velocity for dt ends
        // exactly where the turn takes the point.
        velocity.linear += (TurnOver(velocity.angular, dt) * arm - arm) / dt;
    }
    return velocity;
}

// The normal points from the body to the character, so an approaching character has a negative
// speed. Running at 4 into a resting body with a ratio of 0.75 gives a closing speed of 4: the
// character changes by -4 + 1 = -3 and the body by -3, so both go on at 3.
ImpactSplit CapsuleCharacterMotor::SplitImpactVelocity(Vector3 normal, Vector3 characterVelocity, Vector3 bodyVelocity,
                                                       float ratio)
{
    const float characterSpeed = Vector3::Dot(characterVelocity, normal);
    const float closingSpeed = std::max(Vector3::Dot(bodyVelocity, normal) - characterSpeed, 0.0f);
    // The sweep has taken the whole approach speed away; give it back before sharing it out.
    const float restored = std::min(characterSpeed, 0.0f);
    return {normal * (restored + closingSpeed * (1 - ratio)), normal * (-closingSpeed * ratio)};
}

Ref<Rigidbody> CapsuleCharacterMotor::ChooseCarrier() const
{
    if (CarrierBodyOverride)
        return CarrierBodyOverride;
    const Ref<Collider> ground = groundContact.GroundCollider;
    if (!groundContact.StableGround || !ground || !ground->AttachedRigidbody())
        return nullptr;
    const Ref<Rigidbody> moving = GetMovingBody(*ground);
    // Ground on a body that cannot carry leaves the present carrier in place; it does not clear
    // it.
    return moving ? moving : carrierBody;
}

void CapsuleCharacterMotor::UpdateCarrier(float dt)
{
    // ChooseCarrier runs before the exchange and so still sees the old carrier.
    previousCarrierBody = std::exchange(carrierBody, ChooseCarrier());
    const BodyVelocity carrier = carrierBody ? BodyVelocityAtPoint(*carrierBody, simPosition, dt) : BodyVelocity{};

    // carriedVelocity is still last step's here. Going from a carrier at 3 to one at 5 changes
    // MoveVelocity by -2, which keeps the sum of both the same.
    if (KeepMomentumOnCarrierChange && previousCarrierBody && carrierBody != previousCarrierBody)
        MoveVelocity += carriedVelocity - carrier.linear;
    carriedVelocity = carrier.linear;
    if (!carrierBody)
        return;

    // Flattened, so that a tilting carrier turns the character without tipping it over.
    const Vector3 facing = Vector3::ProjectOnPlane(TurnOver(carrier.angular, dt) * forwardAxis, upAxis);
    SetSimRotation(Quaternion::LookRotation(facing, upAxis));

    // One who arrives from outside keeps their speed over the ground instead of gaining the carrier's.
    const Ref<Collider> ground = groundContact.GroundCollider;
    // An override that the character does not stand on takes nothing away.
    if (!previousCarrierBody && ground && ground->AttachedRigidbody() == carrierBody)
        MoveVelocity -= Vector3::ProjectOnPlane(carriedVelocity, upAxis);

    RideCarrier(dt);
}

void CapsuleCharacterMotor::RideCarrier(float dt)
{
    if (carriedVelocity == ZeroVector)
        return;
    if (!moveCollisions) {
        simPosition += carriedVelocity * dt;
        return;
    }
    // Makes the queries overlook the carrier itself and dynamic bodies, which would otherwise
    // block the ride. It has to be cleared before the next ordinary query.
    ridingCarrier = true;
    // The sweep bends carriedVelocity in place, so a wall also reduces the momentum handed over at
    // the next change of carrier.
    Guarded(this, "riding its carrier", [&] { SweepMove(carriedVelocity, dt); });
    ridingCarrier = false;
}

/// The carrier has just moved: this lifts the character onto a rising one and settles it on a sinking one.
void CapsuleCharacterMotor::ReseatOnCarrier()
{
    if (!carrierBody)
        return;
    const std::optional<RaycastHit> hit =
        GroundSweep(simPosition + upAxis * CapsuleRadius, simRotation, -upAxis, CapsuleRadius);
    // The sweep began one radius up. With a radius of 0.5 and a hit at 0.45, the ground is 0.05
    // above the feet, and the lift is 0.05 plus the gap.
    if (hit && hit->collider->AttachedRigidbody() == carrierBody && IsStandableNormal(hit->normal))
        simPosition += upAxis * (CapsuleRadius - hit->distance + CollisionOffset);
}

void CapsuleCharacterMotor::LeaveAllOverlaps()
{
    for (int pass = 0; pass < MaxDepenetrationIterations; ++pass) {
        const std::optional<Overlap> overlap = FirstPenetration(SolidOverlapsAt(simPosition), false);
        if (!overlap)
            return;
        const auto [direction, depth] = overlap->penetration;
        const Vector3 way = ObstructionNormalFor(direction, IsStandableNormal(direction));
        simPosition += way * (depth + CollisionOffset);

        if (const Ref<Rigidbody> body = GetMovingBody(*overlap->collider)) {
            const bool stable = IsStandableNormal(way);
            stableHitDuringMove = stableHitDuringMove || stable;
            if (body != carrierBody)
                RecordBodyHit({body, simPosition + simRotation * CapsuleCentreLocal(), way, Velocity(), stable});
        }
        // SweepMove reads these contacts first and takes away the velocity that leads back in.
        RecordOverlap(way, overlap->collider);
    }
    // The passes ran out, so it may be squeezed. Better to be left in a crate than shoved into the wall behind.
    LeaveStaticOverlaps();
}

void CapsuleCharacterMotor::RecordBodyHit(const BodyHitRecord& hit)
{
    // Characters do not push each other.
    if (bodyHitCount < BufferSize && !hit.Body->GetComponent<CapsuleCharacterMotor>())
        bodyHits[bodyHitCount++] = hit;
}

void CapsuleCharacterMotor::PushRigidbodies(Vector3& velocity, float dt)
{
    for (const BodyHitRecord& hit : std::span(bodyHits).first(bodyHitCount)) {
        // The list lasts for the whole step, so a body met in both the queued move and the main
        // move is pushed once.
        if (!hit.Body || hit.Body == carrierBody || std::ranges::count(pushedBodies, hit.Body) > 0)
            continue;
        pushedBodies.push_back(hit.Body);

        Rigidbody& body = *hit.Body;
        const ImpactSplit split =
            SplitImpactVelocity(hit.Normal, hit.CharacterVelocity, VelocityOf(body).linear, MassRatio(PushMass, body));
        velocity += split.characterChange;
        if (!body.IsKinematic())
            body.AddForceAtPosition(split.bodyChange, hit.Point, ForceMode::VelocityChange);
        if (PushMode == BodyPushMode::Hooked)
            OnBodyHitResolved(velocity, hit, dt);
    }
}

}  // namespace cw
