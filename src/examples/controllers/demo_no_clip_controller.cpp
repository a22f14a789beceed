/*
 * Switches a character between walking and free flight: a toggle in the input changes the state,
 * whose entry and exit turn the motor's collision handling off and on, while SteerFreely supplies
 * the velocity in flight.
 */
#include "examples/controllers/demo_no_clip_controller.h"

#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void DemoNoClipController::Describe(Schema<DemoNoClipController>& schema)
{
    schema.Field("noClipSpeed", &DemoNoClipController::noClipSpeed);
    schema.Field("noClipSharpness", &DemoNoClipController::noClipSharpness);
}

void DemoNoClipController::ApplyPlayerInput(const DemoNoClipInputFrame& input)
{
    if (input.noClipToggle)
        ChangeState(InMode() ? DemoControllerState::Default : DemoControllerState::NoClip);
    ApplyFreeInput(input);
}

void DemoNoClipController::ComputeModeVelocity(Vector3& velocity, float dt)
{
    velocity = SteerFreely(velocity, noClipSpeed, noClipSharpness, dt);
}

// Leaving the mode sets all three to true, whatever they were before it was entered.
void DemoNoClipController::SetColliding(bool on)
{
    capsuleMotor->SetCapsuleSolid(on);
    capsuleMotor->EnableMoveCollisions(on);
    capsuleMotor->EnableGroundProbing(on);
}

}  // namespace cw
