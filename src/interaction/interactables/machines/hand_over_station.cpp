/*
 * Passes the object that a flyer holds into the player's hands. CanInteract looks only at the
 * flyer, while Interact also needs a player controller and hands that can take the catch. Each
 * refusal is logged with its own message and leaves both the flyer and the hands as they were. The
 * flyer is looked up in Awake when the scene sets none.
 */
#include "interaction/interactables/machines/hand_over_station.h"

#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"
#include "player/flyer/fly_camera_controller.h"

namespace cw {

void HandOverStation::Describe(Schema<HandOverStation>& schema)
{
    schema.Field("flyCamera", &HandOverStation::flyCamera);
    schema.Field("promptText", &HandOverStation::promptText);
    schema.Field("unavailablePromptText", &HandOverStation::unavailablePromptText);
    schema.Field("handOverActionName", &HandOverStation::handOverActionName);
}

bool HandOverStation::CanInteract()
{
    return flyCamera && flyCamera->IsHoldingObject();
}

std::string HandOverStation::GetPrompt()
{
    // Three cases in order: no flyer, a flyer with nothing to give, and a catch that is ready.
    if (!flyCamera)
        return "Out of order";
    if (!CanInteract())
        return unavailablePromptText;
    // An empty promptText stays empty instead of turning into a lone key label. With the action on
    // E, "Take the catch" reads "Take the catch [E]".
    return promptText.empty() ? promptText : KeyLabel::AppendAction(promptText, handOverActionName);
}

void HandOverStation::Interact()
{
    // The base call comes before the checks, so it runs even when the hand-over is then refused.
    StationInteractable::Interact();
    // This test also covers a missing flyer, which is why the last branch can use flyCamera
    // unchecked.
    if (!CanInteract()) {
        Log::Warning("{} has nothing to hand over", DebugName());
    } else if (!PlayerInteractionController::Instance()) {
        Log::Error("{} finds no player to hand the catch to", DebugName());
    } else if (!Hands::CanTake()) {
        Log::Warning("The player's hands cannot take the catch");
    } else {
        // Filling the hands and dropping the object must stay in one branch: either one alone
        // would double the catch or lose it.
        Hands::Fill();
        flyCamera->DropHeldObject();
        Log::Info("The catch was handed over");
    }
}

void HandOverStation::Awake()
{
    StationInteractable::Awake();
    FindMachine(flyCamera);
    // The inherited texts are set once, here. GetPrompt reads this class's own fields, so a later
    // change to those shows there but does not reach the inherited ones.
    prompt = promptText;
    unavailablePrompt = unavailablePromptText;
}

}  // namespace cw
