/*
 * Translates keyboard and mouse input into character movement and camera calls, keeping no state
 * of its own.
 */
#include "player/camera/orbit_controls.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "player/camera/orbit_follow_camera.h"

namespace cw {

void OrbitControls::Follow(OrbitFollowCamera& camera, Ref<Transform> target, const Component& character)
{
    camera.SetTarget(target);
    // The list is taken once, so colliders that the character gains later are not excluded until
    // Follow is called again.
    camera.ExcludedColliders = character.GetComponentsInChildren<Collider>();
}

CharacterInputFrame OrbitControls::ReadMove(const OrbitFollowCamera& camera)
{
    return {.forwardAxis = Input::GetAxisRaw(InputAxis::Vertical),
            .rightAxis = Input::GetAxisRaw(InputAxis::Horizontal),
            .cameraRotation = camera.transform->Rotation()};
}

Vector3 OrbitControls::ReadLook()
{
    if (Cursor::LockState() != CursorLockMode::Locked)
        return {};
    return {Input::GetAxisRaw(InputAxis::MouseX), Input::GetAxisRaw(InputAxis::MouseY), 0};
}

void OrbitControls::Drive(OrbitFollowCamera& camera, Vector3 look)
{
    // The scroll is negated because positive zoom input lengthens the distance.
    camera.ApplyInput(Time::DeltaTime(), -Input::GetAxis(InputAxis::Scroll), look);
    if (Input::GetKeyDown(KeyCode::Mouse1))
        camera.DesiredDistance = camera.DesiredDistance == 0 ? camera.StartDistance : 0;
}

}  // namespace cw
