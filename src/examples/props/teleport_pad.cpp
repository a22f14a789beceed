/*
 * Moves a character that enters the trigger to the partner pad, then marks that pad so that the
 * arrival does not trigger a trip back. The mark is used up by one entry.
 */
#include "examples/props/teleport_pad.h"

#include "platform/scene/schema.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void TeleportPad::Describe(Schema<TeleportPad>& schema)
{
    schema.Field("destination", &TeleportPad::destination);
    schema.Field("onTeleported", &TeleportPad::onTeleported);
}

void TeleportPad::OnTriggerEnter(Collider& other)
{
    // Whatever enters first after an arrival is taken for the arrival itself.
    if (std::exchange(arrivalPending, false))
        return;
    const Ref<PlayerCharacterController> character = other.GetComponent<PlayerCharacterController>();
    if (!character)
        return;
    character->CapsuleMotor->Teleport(destination->transform->Position(), destination->transform->Rotation());
    // Listeners run after the Teleport call but before the partner is marked.
    onTeleported.Invoke(character);
    destination->arrivalPending = true;
    arrivalPending = false;
}

}  // namespace cw
