/*
 * Update gathers one frame of movement and jump input and hands it to the character; LateUpdate
 * then carries the view round with a turning platform and applies the look input. Character and
 * ViewCamera must be set before Start, which already dereferences both.
 */
#include "player/controller/player_input_driver.h"

#include "core/input/key_bindings.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "player/camera/orbit_controls.h"
#include "player/camera/orbit_follow_camera.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"
#include "player/motor/kinematic_platform_body.h"

namespace cw {

void PlayerInputDriver::Describe(Schema<PlayerInputDriver>& schema)
{
    schema.Field("Character", &PlayerInputDriver::Character);
    schema.Field("ViewCamera", &PlayerInputDriver::ViewCamera);
    schema.Field("JumpAction", &PlayerInputDriver::JumpAction);
}

void PlayerInputDriver::Start()
{
    OrbitControls::Follow(*ViewCamera, Character->ViewAnchor, *Character);
}

void PlayerInputDriver::Update()
{
    CharacterInputFrame input = OrbitControls::ReadMove(*ViewCamera);
    input.jumpPressed = KeyBindings::Instance()->GetKeyDown(JumpAction);
    if (input.jumpPressed)
        Log::Info("Jump pressed");
    Character->ApplyPlayerInput(input);
}

void PlayerInputDriver::LateUpdate()
{
    // The platform's turn goes in first, so that Drive starts from a heading that has already been
    // carried along.
    if (ViewCamera->RotateWithPlatform)
        TurnViewWithPlatform();
    OrbitControls::Drive(*ViewCamera, OrbitControls::ReadLook());
}

void PlayerInputDriver::TurnViewWithPlatform()
{
    const CapsuleCharacterMotor& motor = *Character->CapsuleMotor;
    if (!motor.CarrierBody())
        return;
    if (const auto platform = motor.CarrierBody()->GetComponent<KinematicPlatformBody>()) {
        const Vector3 turned = platform->FrameRotationDelta() * ViewCamera->HeadingDirection;
        // A platform that also tilts would tip the heading out of the plane across the motor's up
        // axis. The projection flattens it again, and Normalized restores the length this costs.
        ViewCamera->HeadingDirection = Vector3::ProjectOnPlane(turned, motor.UpAxis()).Normalized();
    }
}

}  // namespace cw
