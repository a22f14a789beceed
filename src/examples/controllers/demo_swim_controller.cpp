/*
 * Switches a walker to swimming and back by testing, before a motor step, whether its reference
 * point is inside water that the capsule overlaps. Swimming steers freely with ground probing off,
 * and a stroke that would take the point out of the water is flattened along the surface.
 */
#include "examples/controllers/demo_swim_controller.h"

#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void DemoSwimController::Describe(Schema<DemoSwimController>& schema)
{
    schema.Field("swimReferencePoint", &DemoSwimController::swimReferencePoint);
    schema.Field("waterLayers", &DemoSwimController::waterLayers);
    schema.Field("swimSpeed", &DemoSwimController::swimSpeed);
    schema.Field("swimSharpness", &DemoSwimController::swimSharpness);
}

void DemoSwimController::ApplyPlayerInput(const DemoSwimInputFrame& input)
{
    ApplyFreeInput(input);
    if (InMode())
        jump.jumpRequested = input.jumpHeld;
}

void DemoSwimController::OnBeforeMotorStep(float)
{
    waterZone = FirstOverlap(waterLayers);
    // ClosestPoint returns the point itself when that lies inside the collider, so equality means
    // submerged.
    const bool submerged =
        waterZone && waterZone->ClosestPoint(swimReferencePoint->Position()) == swimReferencePoint->Position();
    if (submerged != InMode())
        ChangeState(submerged ? DemoControllerState::Swimming : DemoControllerState::Default);
}

void DemoSwimController::EnterState()
{
    capsuleMotor->EnableGroundProbing(false);
}

void DemoSwimController::ExitState()
{
    capsuleMotor->EnableGroundProbing(true);
}

void DemoSwimController::ComputeModeVelocity(Vector3& velocity, float dt)
{
    Vector3 stroke = SteerFreely(velocity, swimSpeed, swimSharpness, dt);
    const Vector3 predicted = swimReferencePoint->Position() + stroke * dt;
    // The zone exists here, because OnBeforeMotorStep leaves the mode when it finds none.
    const Vector3 surface = waterZone->ClosestPoint(predicted);
    if (surface != predicted) {
        stroke = Vector3::ProjectOnPlane(stroke, predicted - surface);
        if (jump.jumpRequested) {
            const Vector3 up = capsuleMotor->UpAxis();
            // With a jumpSpeed of 10 and a velocity already rising at 2, this adds 8 upwards.
            stroke += up * jumpSpeed - Vector3::Project(velocity, up);
        }
    }
    velocity = stroke;
}

}  // namespace cw
