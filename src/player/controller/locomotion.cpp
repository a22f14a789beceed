/*
 * Stateless steps for turning, walking, falling and jumping, which read the motor's axes and
 * ground report, and a tracker that decides when a jump is due. In each step the tracker needs
 * BeginStep first, then Consume if a jump is made, then EndStep.
 */
#include "player/controller/locomotion.h"

#include "player/motor/capsule_character_motor.h"

namespace cw {

Quaternion Locomotion::TurnTowards(const CapsuleCharacterMotor& motor, Vector3 look, float share)
{
    // Turning about up, rather than along the shortest arc, keeps an about-face from tipping the character over.
    const Vector3 up = motor.UpAxis();
    const Vector3 forward = motor.ForwardAxis();
    // Opposite directions leave the arc of a Slerp undefined. The threshold catches a `look`
    // within about 0.06 degrees of straight behind; a share of 0.5 then turns by 90 degrees about
    // up.
    const bool aboutFace =
        Vector3::Cross(forward, look.Normalized()).SqrMagnitude() < 1e-6f && Vector3::Dot(forward, look) < 0;
    const Vector3 facing =
        aboutFace ? Quaternion::AngleAxis(180 * share, up) * forward : Vector3::Slerp(forward, look, share);
    return Quaternion::LookRotation(facing, up);
}

Vector3 Locomotion::WalkOnGround(const CapsuleCharacterMotor& motor, Vector3 velocity, Vector3 wanted, float share)
{
    const Vector3 normal = motor.GroundContact().GroundNormal;
    return Vector3::Lerp(motor.LayOnSurface(velocity, normal), motor.LayOnSurface(wanted, normal), share);
}

Vector3 Locomotion::AlongSteepGround(const CapsuleCharacterMotor& motor, Vector3 push)
{
    const Vector3 up = motor.UpAxis();
    // The double cross product keeps the level part of the normal: with up (0, 1, 0), a normal of
    // (0.8, 0.6, 0) gives (0.8, 0, 0).
    const Vector3 wallNormal = Vector3::Cross(Vector3::Cross(up, motor.GroundContact().GroundNormal), up);
    return Vector3::ProjectOnPlane(push, wallNormal.Normalized());
}

Vector3 Locomotion::Fall(Vector3 velocity, Vector3 gravity, float drag, float dt)
{
    // Dividing by the drag term slows the fall without ever reversing it, however long the step.
    return (velocity + gravity * dt) / (1 + drag * dt);
}

Vector3 Locomotion::JumpDirection(const CapsuleCharacterMotor& motor)
{
    const GroundContactReport& ground = motor.GroundContact();
    return ground.AnyGround && !ground.StableGround ? ground.GroundNormal : motor.UpAxis();
}

void Locomotion::Launch(CapsuleCharacterMotor& motor, Vector3& velocity, Vector3 launch)
{
    motor.SuspendGrounding(TakeOffTime);
    // Falling at 5 with an upward launch of 10 leaves at 10, not 5, and level speed is kept.
    velocity += launch - Vector3::Project(velocity, motor.UpAxis());
}

bool Locomotion::HasFooting(const CapsuleCharacterMotor& motor, bool steepGroundCounts)
{
    return steepGroundCounts ? motor.GroundContact().AnyGround : motor.GroundContact().StableGround;
}

void JumpTracker::Request()
{
    jumpRequested = true;
    timeSinceJumpRequest = 0;
}

void JumpTracker::BeginStep(float dt)
{
    jumpedThisStep = false;
    timeSinceJumpRequest += dt;
}

bool JumpTracker::CanJumpOffGround(bool hasFooting, float graceTime) const
{
    // A consumed jump blocks the grace time too, so it cannot give a second jump in the air.
    return !jumpConsumed && (hasFooting || timeSinceJumpable <= graceTime);
}

void JumpTracker::Consume()
{
    jumpRequested = false;
    jumpConsumed = true;
    jumpedThisStep = true;
}

void JumpTracker::EndStep(bool hasFooting, float bufferTime, float dt)
{
    // With a bufferTime of 0 a press is good for one step, since BeginStep has already aged it by
    // dt.
    if (timeSinceJumpRequest > bufferTime)
        jumpRequested = false;
    // The ground may still be reported in the step of take-off, which must not re-arm the jump.
    if (hasFooting && !jumpedThisStep)
        jumpConsumed = false;
    timeSinceJumpable = hasFooting ? 0 : timeSinceJumpable + dt;
}

}  // namespace cw
