/*
 * Moves a character by what its animation covers. Input sets targets, Update eases the axes
 * towards them and passes them to the animator, and OnAnimatorMove gathers the displacement and
 * turn that result. A motor step spends what has gathered, and OnAfterMotorStep clears it so that
 * nothing counts twice.
 */
#include "examples/controllers/demo_root_motion_controller.h"

#include "examples/controllers/figure_gait.h"
#include "platform/scene/schema.h"
#include "player/controller/locomotion.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void DemoRootMotionController::Describe(Schema<DemoRootMotionController>& schema)
{
    schema.Field("maxAirSpeed", &DemoRootMotionController::maxAirSpeed);
    schema.Field("airAcceleration", &DemoRootMotionController::airAcceleration);
    schema.Field("drag", &DemoRootMotionController::drag);
    schema.Field("animator", &DemoRootMotionController::animator);
    schema.Field("forwardAxisSharpness", &DemoRootMotionController::forwardAxisSharpness);
    schema.Field("turnAxisSharpness", &DemoRootMotionController::turnAxisSharpness);
    schema.Field("gravity", &DemoRootMotionController::gravity);
}

void DemoRootMotionController::Start()
{
    DemoController::Start();
    ClearRootMotion();
}

void DemoRootMotionController::ApplyPlayerInput(const DemoRootMotionInputFrame& input)
{
    forwardAxisTarget = input.forwardAxis;
    turnAxisTarget = input.rightAxis;
}

void DemoRootMotionController::Update()
{
    const float dt = Time::DeltaTime();
    forwardAxis = Mathf::Lerp(forwardAxis, forwardAxisTarget, Mathf::SmoothingFactor(forwardAxisSharpness, dt));
    turnAxis = Mathf::Lerp(turnAxis, turnAxisTarget, Mathf::SmoothingFactor(turnAxisSharpness, dt));
    animator->SetFloat(FigureParameters::Forward, forwardAxis);
    animator->SetFloat(FigureParameters::Turn, turnAxis);
    animator->SetBool(FigureParameters::Grounded, capsuleMotor->GroundContact().StableGround);
}

void DemoRootMotionController::OnAnimatorMove()
{
    // Added rather than assigned, since several frames may pass between two steps.
    rootMotionPosition += animator->DeltaPosition();
    // The newer turn goes on the left, so that it applies after those already gathered.
    rootMotionRotation = animator->DeltaRotation() * rootMotionRotation;
}

void DemoRootMotionController::ClearRootMotion()
{
    rootMotionPosition = {};
    rootMotionRotation = {};
}

void DemoRootMotionController::ComputeRotation(Quaternion& rotation, float)
{
    rotation = rootMotionRotation * rotation;
}

void DemoRootMotionController::ComputeVelocity(Vector3& velocity, float dt)
{
    const CapsuleCharacterMotor& motor = *capsuleMotor;
    if (motor.GroundContact().StableGround) {
        // The old velocity is overwritten, so on stable ground only the displacement gathered
        // since the last step counts.
        velocity = motor.LayOnSurface(CapsuleCharacterMotor::VelocityForDisplacement(rootMotionPosition, dt),
                                      motor.GroundContact().GroundNormal);
        return;
    }
    // Only a forward axis above zero steers in the air. With the default maxAirSpeed, an axis of
    // 0.5 aims at 5 metres per second along the motor's forward axis.
    if (forwardAxis > 0)
        velocity +=
            SteerInAir(velocity, motor.ForwardAxis() * (forwardAxis * maxAirSpeed), gravity, airAcceleration * dt);
    velocity = Locomotion::Fall(velocity, gravity, drag, dt);
}

}  // namespace cw
