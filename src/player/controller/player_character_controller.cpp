/*
 * Input calls store a move and a look vector in world space, and the motor, which holds this
 * object as its Client, reads them back through the callbacks. ComputeVelocity walks on stable
 * ground or falls otherwise, then puts a jump and any pending impulse on top. It also opens the
 * jump tracker's step, which OnAfterMotorStep closes, so the two must run in that order. Stored
 * input lasts from step to step.
 */
#include "player/controller/player_character_controller.h"

#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

EnumDescription DescribeEnum(FacingMode)
{
    using enum FacingMode;
    return {"FacingMode", {{CameraDirection, "CameraDirection"}, {MoveDirection, "MoveDirection"}}};
}

EnumDescription DescribeEnum(TiltAlignMode)
{
    using enum TiltAlignMode;
    return {"TiltAlignMode",
            {{WorldUp, "WorldUp"}, {AgainstGravity, "AgainstGravity"}, {GroundNormal, "GroundNormal"}}};
}

void PlayerCharacterController::Describe(Schema<PlayerCharacterController>& schema)
{
    schema.Field("CapsuleMotor", &PlayerCharacterController::CapsuleMotor);
    schema.Field("MaxGroundSpeed", &PlayerCharacterController::MaxGroundSpeed);
    schema.Field("GroundSharpness", &PlayerCharacterController::GroundSharpness);
    schema.Field("FacingSharpness", &PlayerCharacterController::FacingSharpness);
    schema.Field("Facing", &PlayerCharacterController::Facing);
    schema.Field("MaxAirSpeed", &PlayerCharacterController::MaxAirSpeed);
    schema.Field("AirAcceleration", &PlayerCharacterController::AirAcceleration);
    schema.Field("AirDrag", &PlayerCharacterController::AirDrag);
    schema.Field("JumpFromUnstableGround", &PlayerCharacterController::JumpFromUnstableGround);
    schema.Field("JumpLaunchSpeed", &PlayerCharacterController::JumpLaunchSpeed);
    schema.Field("JumpForwardSpeed", &PlayerCharacterController::JumpForwardSpeed);
    schema.Field("JumpBufferTime", &PlayerCharacterController::JumpBufferTime);
    schema.Field("CoyoteTime", &PlayerCharacterController::CoyoteTime);
    schema.Field("ExcludedColliders", &PlayerCharacterController::ExcludedColliders);
    schema.Field("TiltAlign", &PlayerCharacterController::TiltAlign);
    schema.Field("TiltSharpness", &PlayerCharacterController::TiltSharpness);
    schema.Field("GravityVector", &PlayerCharacterController::GravityVector);
    schema.Field("ViewAnchor", &PlayerCharacterController::ViewAnchor);
    schema.Action("AddImpulse", &PlayerCharacterController::AddImpulse);
}

float PlayerCharacterController::SmoothingFactor(float sharpness, float dt)
{
    constexpr float longestStep = 0.1f;
    // A step of 0.5 seconds is smoothed as if it were 0.1, so a hitch does not make the character
    // snap round.
    return Mathf::SmoothingFactor(sharpness, std::min(dt, longestStep));
}

void PlayerCharacterController::Awake()
{
    // A later controller leaves the instance alone but still becomes the client of its own motor.
    if (!Instance())
        TakeInstance();
    CapsuleMotor->Client = this;
}

void PlayerCharacterController::ApplyPlayerInput(const CharacterInputFrame& input)
{
    const Quaternion heading = input.CameraHeading(CapsuleMotor->UpAxis());
    // RawMove has z forward, so the heading carries it onto the ground plane of the character
    // relative to the view.
    moveVector = heading * input.RawMove();
    // With MoveDirection and no input the look vector is zero, and ComputeRotation then keeps the
    // present facing.
    if (Facing == FacingMode::CameraDirection)
        lookVector = heading * Vector3::Forward;
    else if (Facing == FacingMode::MoveDirection)
        lookVector = moveVector.Normalized();
    // A frame without a press does not clear an earlier request, which may still be waiting for a
    // step.
    if (input.jumpPressed)
        jump.Request();
}

void PlayerCharacterController::ApplyAgentInput(const AgentMoveInput& input)
{
    moveVector = input.worldMove;
    // The look is taken as given, whatever Facing says.
    lookVector = input.worldLook;
}

void PlayerCharacterController::ComputeRotation(Quaternion& rotation, float dt)
{
    // A zero look has no direction to turn to, and TurnTowards does not check for it.
    if (lookVector.SqrMagnitude() > 0 && FacingSharpness > 0)
        rotation = Locomotion::TurnTowards(*CapsuleMotor, lookVector, SmoothingFactor(FacingSharpness, dt));
    // The tilt works on the turned rotation, so it has to come second.
    Tilt(rotation, SmoothingFactor(TiltSharpness, dt));
}

void PlayerCharacterController::Tilt(Quaternion& rotation, float share)
{
    CapsuleCharacterMotor& motor = *CapsuleMotor;
    const Vector3 up = rotation * Vector3::Up;

    if (TiltAlign == TiltAlignMode::GroundNormal && motor.GroundContact().StableGround) {
        const Vector3 newUp = Vector3::Slerp(motor.UpAxis(), motor.GroundContact().GroundNormal, share);
        // `up` keeps the axis from before this turn, which the shift of position below is measured
        // against.
        rotation = Quaternion::FromToRotation(up, newUp) * rotation;
        // Leaning about the feet would dig the capsule into the slope, so it leans about its lower sphere.
        motor.SetSimPosition(motor.SimPosition() + (up - rotation * Vector3::Up) * motor.CapsuleRadius);
        return;
    }

    // GroundNormal gets here only without stable ground, where it acts like AgainstGravity.
    const bool followsGravity = TiltAlign == TiltAlignMode::AgainstGravity || TiltAlign == TiltAlignMode::GroundNormal;
    const Vector3 target = followsGravity ? -GravityVector.Normalized() : Vector3::Up;
    if (target != up)
        rotation = Quaternion::FromToRotation(up, Vector3::Slerp(up, target, share)) * rotation;
}

void PlayerCharacterController::ComputeVelocity(Vector3& velocity, float dt)
{
    if (CapsuleMotor->GroundContact().StableGround)
        velocity = Locomotion::WalkOnGround(*CapsuleMotor, velocity, moveVector * MaxGroundSpeed,
                                            SmoothingFactor(GroundSharpness, dt));
    else
        velocity = Locomotion::Fall(velocity + AirControl(velocity, dt), GravityVector, AirDrag, dt);

    // The jump follows the walk or fall, which would otherwise blend away or slow part of the
    // launch.
    JumpIfAsked(velocity, dt);
    // Added last because a launch replaces the speed along up and would swallow an upward impulse.
    // The exchange empties the store so that it counts once.
    velocity += std::exchange(pendingVelocity, {});
}

Vector3 PlayerCharacterController::AirControl(Vector3 velocity, float dt) const
{
    const Vector3 level = Vector3::ProjectOnPlane(velocity, CapsuleMotor->UpAxis());
    Vector3 added = moveVector * (AirAcceleration * dt);
    // At a level speed of 14 with a limit of 15, a push of 3 straight ahead is cut to 1. Above the
    // limit a forward push keeps only its sideways part, while one that brakes passes whole.
    if (level.Magnitude() < MaxAirSpeed)
        added = Vector3::ClampMagnitude(level + added, MaxAirSpeed) - level;
    else if (Vector3::Dot(level, added) > 0)
        added = Vector3::ProjectOnPlane(added, level);

    // On ground too steep to stand on, the push is turned along the slope so that air control
    // cannot drive the character into it.
    if (CapsuleMotor->GroundContact().AnyGround && Vector3::Dot(velocity + added, added) > 0)
        added = Locomotion::AlongSteepGround(*CapsuleMotor, added);
    return added;
}

void PlayerCharacterController::JumpIfAsked(Vector3& velocity, float dt)
{
    CapsuleCharacterMotor& motor = *CapsuleMotor;
    // This comes before the early return so that a waiting press ages in steps without a jump too.
    jump.BeginStep(dt);
    if (!jump.jumpRequested ||
        !jump.CanJumpOffGround(Locomotion::HasFooting(motor, JumpFromUnstableGround), CoyoteTime))
        return;
    Locomotion::Launch(motor, velocity, Locomotion::JumpDirection(motor) * JumpLaunchSpeed);
    // The launch keeps level speed, so a run at 10 on flat ground with JumpForwardSpeed 10 takes
    // off at 20. That is above the default MaxAirSpeed, so air input cannot add to it.
    velocity += moveVector * JumpForwardSpeed;
    jump.Consume();
}

void PlayerCharacterController::OnAfterMotorStep(float dt)
{
    // Footing is judged by the same flag as in JumpIfAsked; with a different one, jumps could
    // re-arm on ground they may not start from.
    jump.EndStep(Locomotion::HasFooting(*CapsuleMotor, JumpFromUnstableGround), JumpBufferTime, dt);
}

bool PlayerCharacterController::AcceptsCollider(const Collider& collider)
{
    // Colliders are matched by address, and an empty list accepts every one.
    return std::ranges::find(ExcludedColliders, &collider, &Ref<Collider>::Get) == ExcludedColliders.end();
}

}  // namespace cw
