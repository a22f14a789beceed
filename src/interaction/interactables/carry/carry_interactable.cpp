/*
 * Turns an interaction into a change of the player's hands. Whether something is carried is asked
 * of Hands each time and not stored here, so all carry spots agree on it. Interact picks the
 * direction from that answer, and the two methods that change the hands can also be called on
 * their own, by subclasses or as schema actions.
 */
#include "interaction/interactables/carry/carry_interactable.h"

#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/scene/schema.h"

namespace cw {

void CarryInteractable::Describe(Schema<CarryInteractable>& schema)
{
    schema.Field("carryingPrompt", &CarryInteractable::carryingPrompt);
    schema.Field("freePrompt", &CarryInteractable::freePrompt);
    schema.Field("canPutDown", &CarryInteractable::canPutDown);
    schema.Field("canPickUp", &CarryInteractable::canPickUp);
    schema.Field("useCustomPrompt", &CarryInteractable::useCustomPrompt);
    schema.Field("onUse", &CarryInteractable::onUse);
    schema.Field("onRefused", &CarryInteractable::onRefused);
    schema.Field("onPutDown", &CarryInteractable::onPutDown);
    schema.Field("onPickUp", &CarryInteractable::onPickUp);
    schema.Action("PutDownIfCarrying", &CarryInteractable::PutDownIfCarrying);
    schema.Action("TakeIntoHands", &CarryInteractable::TakeIntoHands);
}

bool CarryInteractable::IsCarrying()
{
    return Hands::AreFull();
}

bool CarryInteractable::Interact()
{
    if (!PlayerInteractionController::Instance())
        return false;
    const bool carrying = IsCarrying();
    // Only free hands are refused. A carrying player passes, and with `canPutDown` off keeps the
    // item while `onUse` is still raised.
    if (!carrying && (!canPickUp || Hands::HaveNoRoom())) {
        onRefused.Invoke();
        return false;
    }
    if (!carrying)
        TakeIntoHands();
    else if (canPutDown)
        PutDownIfCarrying();
    onUse.Invoke();
    return Interactable::Interact();
}

void CarryInteractable::PutDownIfCarrying()
{
    if (!IsCarrying())
        return;
    // IsCarrying is false without a player, so the instance exists here.
    PlayerInteractionController::Instance()->StopCarrying();
    onPutDown.Invoke();
}

void CarryInteractable::TakeIntoHands()
{
    const auto player = PlayerInteractionController::Instance();
    // Interact has checked this already, but direct callers have not.
    if (!player || Hands::HaveNoRoom())
        return;
    player->ShowCarryView();
    onPickUp.Invoke();
}

}  // namespace cw
