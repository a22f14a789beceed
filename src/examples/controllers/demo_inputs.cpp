/*
 * Adds what two of the inputs do beyond passing on a frame: one kicks its character, the other
 * turns it with the camera.
 */
#include "examples/controllers/demo_inputs.h"

#include "player/camera/orbit_follow_camera.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void DemoImpulseInput::HandleCharacterInput()
{
    constexpr Vector3 kick{10, 10, 10};
    DemoFrameInput::HandleCharacterInput();
    if (AbilityPressed()) {
        // Grounding is suspended before the kick, so that the motor does not hold the character
        // down against it.
        character->capsuleMotor->SuspendGrounding(Locomotion::TakeOffTime);
        character->AddImpulse(kick);
    }
}

void DemoCameraFacingInput::HandleCameraInput()
{
    // The camera is driven first, so the direction read below already includes this frame's look
    // input.
    DemoFrameInput::HandleCameraInput();
    character->ApplyCameraFacing(Time::DeltaTime(), orbitCamera->transform->Forward());
}

}  // namespace cw
