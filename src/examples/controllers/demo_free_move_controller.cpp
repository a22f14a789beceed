/*
 * Turns the camera and the held keys into a weightless velocity, for controllers that move freely
 * in a mode of their own.
 */
#include "examples/controllers/demo_free_move_controller.h"

#include "player/motor/capsule_character_motor.h"

namespace cw {

void DemoFreeMoveController::ApplyFreeInput(const DemoSwimInputFrame& input)
{
    // Stored in both states, so the keys are already right when the mode begins.
    jumpHeld = input.jumpHeld;
    crouchHeld = input.crouchHeld;
    if (!InMode())
        return ApplyPlayerInput(input);
    // The full camera rotation, pitch included, lets the character move up or down by looking
    // there; the facing uses the heading alone.
    moveVector = input.cameraRotation * input.RawMove();
    lookVector = input.CameraHeading(capsuleMotor->UpAxis()) * Vector3::Forward;
}

Vector3 DemoFreeMoveController::SteerFreely(Vector3 velocity, float speed, float sharpness, float dt) const
{
    // Holding both keys cancels out to 0.
    const float vertical = (jumpHeld ? 1.0f : 0.0f) - (crouchHeld ? 1.0f : 0.0f);
    const Vector3 target = (moveVector + capsuleMotor->UpAxis() * vertical).Normalized() * speed;
    return Vector3::Lerp(velocity, target, Mathf::SmoothingFactor(sharpness, dt));
}

}  // namespace cw
