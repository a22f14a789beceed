/*
 * Turns a platform and steers the gravity of the characters on its list. The pads' onTeleported
 * events add and remove characters, and ComputeGoalPose, reached through the platform's Driver,
 * advances the spin and renews the pull on those listed.
 */
#include "examples/props/planet_gravity_driver.h"

#include "examples/props/teleport_pad.h"
#include "platform/scene/schema.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/kinematic_platform_body.h"

namespace cw {

void PlanetGravityDriver::Describe(Schema<PlanetGravityDriver>& schema)
{
    schema.Field("platform", &PlanetGravityDriver::platform);
    schema.Field("gravityStrength", &PlanetGravityDriver::gravityStrength);
    schema.Field("rotationAxis", &PlanetGravityDriver::rotationAxis);
    schema.Field("rotationSpeed", &PlanetGravityDriver::rotationSpeed);
    schema.Field("entryPad", &PlanetGravityDriver::entryPad);
    schema.Field("exitPad", &PlanetGravityDriver::exitPad);
}

void PlanetGravityDriver::Start()
{
    entryPad->onTeleported.AddListener(this, &PlanetGravityDriver::OnCharacterEntered);
    exitPad->onTeleported.AddListener(this, &PlanetGravityDriver::OnCharacterLeft);
    currentRotation = platform->SimRotation();
    platform->Driver = this;
}

void PlanetGravityDriver::OnCharacterEntered(Ref<PlayerCharacterController> character)
{
    // Tested before saving: a listed character may already have the planet's pull, and storing
    // that would lose the gravity to give back.
    if (std::ranges::count(characters, character) > 0)
        return;
    savedGravity = character->GravityVector;
    characters.push_back(character);
}

void PlanetGravityDriver::OnCharacterLeft(Ref<PlayerCharacterController> character)
{
    if (std::erase(characters, character) > 0)
        character->GravityVector = savedGravity;
}

void PlanetGravityDriver::ComputeGoalPose(Vector3& position, Quaternion& rotation, float dt)
{
    // The spin adds up step by step, 0.2 degrees for 0.02 s at speed 10, and is normalized so that
    // rounding does not distort it.
    currentRotation = (Quaternion::Euler(rotationAxis * (rotationSpeed * dt)) * currentRotation).Normalized();
    rotation = currentRotation;

    // Destroyed characters must go first, as the loop dereferences each entry.
    RemoveDead(characters);
    // The direction changes as a character walks round, so it is set anew at each call.
    for (const Ref<PlayerCharacterController>& character : characters)
        character->GravityVector = (position - character->transform->Position()).Normalized() * gravityStrength;
}

}  // namespace cw
