/*
 * Turns input into rotation and velocity for a walking character. Input and impulses leave their
 * wishes in members, and the motor's callbacks spend them: ComputeRotation uses the look vector,
 * and ComputeVelocity the move vector, the jump request and the pending impulse. OnSweepContact
 * arms a wall jump for the next ComputeVelocity, and OnAfterMotorStep closes the jump's timing and
 * tries to stand up. The features given to the constructor limit which of these wishes count.
 */
#include "examples/controllers/demo_walker.h"

#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

constexpr float Radius = 0.5f;
constexpr float StandingHeight = 2;
// At a radius of 0.5 this is the least height a capsule can have, where it becomes a sphere.
constexpr float CrouchedHeight = 1;

}  // namespace

void DemoWalker::Describe(Schema<DemoWalker>& schema)
{
    schema.Field("maxGroundSpeed", &DemoWalker::maxGroundSpeed);
    schema.Field("groundSharpness", &DemoWalker::groundSharpness);
    schema.Field("turnSharpness", &DemoWalker::turnSharpness);
    schema.Field("maxAirSpeed", &DemoWalker::maxAirSpeed);
    schema.Field("airAcceleration", &DemoWalker::airAcceleration);
    schema.Field("drag", &DemoWalker::drag);
    schema.Field("jumpWhileSliding", &DemoWalker::jumpWhileSliding);
    schema.Field("doubleJumpEnabled", &DemoWalker::doubleJumpEnabled);
    schema.Field("wallJumpEnabled", &DemoWalker::wallJumpEnabled);
    schema.Field("jumpSpeed", &DemoWalker::jumpSpeed);
    schema.Field("jumpBufferTime", &DemoWalker::jumpBufferTime);
    schema.Field("jumpGraceTime", &DemoWalker::jumpGraceTime);
    schema.Field("gravity", &DemoWalker::gravity);
    schema.Field("tiltToGravity", &DemoWalker::tiltToGravity);
    schema.Field("meshRoot", &DemoWalker::meshRoot);
    schema.Field("ignoredColliders", &DemoWalker::ignoredColliders);
    schema.Action("AddImpulse", &DemoWalker::AddImpulse);
}

void DemoWalker::ApplyPlayerInput(const CharacterInputFrame& input)
{
    const Quaternion heading = input.CameraHeading(capsuleMotor->UpAxis());
    moveVector = heading * input.RawMove();
    lookVector = heading * Vector3::Forward;
    if (features.jump && input.jumpPressed)
        jump.Request();

    if (input.crouchPressed && features.standUp != StandUpTest::NeverCrouches) {
        // Crouching takes effect at once. A release only withdraws the wish, and OnAfterMotorStep
        // then retries standing up until there is room.
        crouchWanted = true;
        SetCrouched(true);
    } else if (input.crouchReleased) {
        crouchWanted = false;
    }
}

void DemoWalker::ApplyPlayerInput(const DemoJumpInputFrame& input)
{
    // Goes through the virtual overload, so a subclass that overrides it gets this kind of input
    // too.
    ApplyPlayerInput(CharacterInputFrame{input.forwardAxis, input.rightAxis, input.cameraRotation, input.jumpPressed});
}

void DemoWalker::AddImpulse(Vector3 velocity)
{
    if (features.impulse)
        pendingVelocity += velocity;
}

void DemoWalker::ComputeRotation(Quaternion& rotation, float dt)
{
    if (lookVector != Vector3::Zero && turnSharpness > 0)
        rotation = Locomotion::TurnTowards(*capsuleMotor, lookVector, Mathf::SmoothingFactor(turnSharpness, dt));
    // Comes after the turn towards the look vector, and swings the body's up axis the whole way
    // against gravity in one step.
    if (features.tilt && tiltToGravity)
        rotation = Quaternion::FromToRotation(rotation * Vector3::Up, -gravity) * rotation;
}

void DemoWalker::ComputeVelocity(Vector3& velocity, float dt)
{
    if (capsuleMotor->GroundContact().StableGround)
        velocity = Locomotion::WalkOnGround(*capsuleMotor, velocity, moveVector * maxGroundSpeed,
                                            Mathf::SmoothingFactor(groundSharpness, dt));
    else
        velocity = Locomotion::Fall(velocity + AirControl(velocity, dt), gravity, drag, dt);

    // The jump acts on the velocity that walking or falling has just produced. The wall is
    // disarmed only after the jump has had its chance, so a contact serves one step, and the
    // impulse is added last and emptied in the same line.
    jump.BeginStep(dt);
    JumpIfAsked(velocity);
    wallJumpArmed = false;
    velocity += std::exchange(pendingVelocity, {});
}

Vector3 DemoWalker::AirControl(Vector3 velocity, float dt) const
{
    if (moveVector == Vector3::Zero)
        return {};
    Vector3 target = moveVector * maxAirSpeed;
    // ComputeVelocity comes here only without stable ground, so any ground found is not stable.
    if (capsuleMotor->GroundContact().AnyGround)
        target = Locomotion::AlongSteepGround(*capsuleMotor, target);
    // With the default airAcceleration and a step of 0.02 seconds, the last argument is 0.1.
    return SteerInAir(velocity, target, gravity, airAcceleration * dt);
}

bool DemoWalker::HasFooting() const
{
    return Locomotion::HasFooting(*capsuleMotor, jumpWhileSliding);
}

void DemoWalker::JumpIfAsked(Vector3& velocity)
{
    if (!jump.jumpRequested)
        return;
    const auto launch = [&](Vector3 direction) {
        Locomotion::Launch(*capsuleMotor, velocity, direction * jumpSpeed);
        jump.Consume();
    };

    // Needs a first jump already consumed, no footing, and no double jump spent since
    // OnAfterMotorStep last gave it back.
    if (features.doubleJump && doubleJumpEnabled && jump.jumpConsumed && !doubleJumpConsumed && !HasFooting()) {
        launch(capsuleMotor->UpAxis());
        doubleJumpConsumed = true;
    }
    // An armed wall goes before a jump off the ground, and launches along its normal instead of
    // upwards.
    if (wallJumpArmed)
        launch(wallJumpNormal);
    else if (jump.CanJumpOffGround(HasFooting(), jumpGraceTime))
        launch(Locomotion::JumpDirection(*capsuleMotor));
}

void DemoWalker::OnAfterMotorStep(float dt)
{
    jump.EndStep(HasFooting(), jumpBufferTime, dt);
    // Read after EndStep has brought the tracker up to date. The double jump returns only once the
    // first jump no longer counts as consumed.
    if (!jump.jumpConsumed)
        doubleJumpConsumed = false;
    if (crouched && !crouchWanted)
        TryStandUp();
}

void DemoWalker::SetCapsuleCrouched(bool low)
{
    const float height = low ? CrouchedHeight : StandingHeight;
    // The last argument is half the height, 1 standing and 0.5 crouched, which keeps the foot of
    // the capsule in place.
    capsuleMotor->ResizeCapsule(Radius, height, height / 2);
}

void DemoWalker::SetCrouched(bool value)
{
    crouched = value;
    SetCapsuleCrouched(value);
    if (meshRoot)
        meshRoot->SetLocalScale({1, value ? CrouchedHeight / StandingHeight : 1, 1});
}

// The capsule is stretched first because the overlap query works with the motor's present shape.
// SetCrouched then either keeps that height or shrinks it again, and brings the flag and the mesh
// into line.
void DemoWalker::TryStandUp()
{
    const CapsuleCharacterMotor& motor = *capsuleMotor;
    SetCapsuleCrouched(false);
    const int inTheWay = features.standUp == StandUpTest::SolidColliders
                             ? motor.CollectSolidOverlaps(motor.SimPosition(), motor.SimRotation(), overlapBuffer)
                             : motor.OverlapAt(motor.SimPosition(), motor.SimRotation(), overlapBuffer,
                                               {motor.CollisionLayers(), QueryTriggerInteraction::Ignore});
    SetCrouched(inTheWay > 0);
}

// Shares overlapBuffer with TryStandUp, so what the buffer holds lasts only until the next overlap
// query.
Ref<Collider> DemoWalker::FirstOverlap(LayerMask layers)
{
    const CapsuleCharacterMotor& motor = *capsuleMotor;
    return motor.OverlapAt(motor.SimPosition(), motor.SimRotation(), overlapBuffer, {layers}) > 0 ? overlapBuffer[0]
                                                                                                  : nullptr;
}

bool DemoWalker::AcceptsCollider(const Collider& collider)
{
    return !features.ignoreList || std::ranges::count(ignoredColliders, &collider, &Ref<Collider>::Get) == 0;
}

void DemoWalker::OnSweepContact(Collider&, Vector3 normal, Vector3, SurfaceStabilityReport& report)
{
    // The surface itself must be unstable as well, so a floor touched while landing arms nothing.
    // If one move has several such contacts, the last sets the normal.
    if (features.wallJump && wallJumpEnabled && !capsuleMotor->GroundContact().StableGround && !report.Stable) {
        wallJumpArmed = true;
        wallJumpNormal = normal;
    }
}

}  // namespace cw
