#pragma once

#include "platform/scene/component.h"
#include "player/controller/character_input.h"

namespace cw {

class OrbitFollowCamera;

/// The keyboard and mouse scheme shared by everything that steers a character under an OrbitFollowCamera.
namespace OrbitControls {

/// Points the camera at `target`, and has it see through the colliders of `character`.
void Follow(OrbitFollowCamera& camera, Ref<Transform> target, const Component& character);
/// The movement keys and the camera's rotation, with no button pressed.
CharacterInputFrame ReadMove(const OrbitFollowCamera& camera);
/// The mouse's motion; zero while the cursor is free.
Vector3 ReadLook();
/// Updates the camera: the wheel zooms, and the right button swaps between first and third person.
void Drive(OrbitFollowCamera& camera, Vector3 look);

}  // namespace OrbitControls
}  // namespace cw
