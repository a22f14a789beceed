/*
 * Runs a put-down and a later take-back on one spot, each behind its own ready flag. Full hands
 * lead to the first and free hands to the second, and a success clears that stage's flag. Putting
 * down does not make the second stage ready; that takes a call to SetSecondStageReady.
 */
#include "interaction/interactables/carry/two_stage_carry_interactable.h"

#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"

namespace cw {

void TwoStageCarryInteractable::Describe(Schema<TwoStageCarryInteractable>& schema)
{
    using Self = TwoStageCarryInteractable;
    schema.Field("firstStageReady", &Self::firstStageReady);
    schema.Field("secondStageReady", &Self::secondStageReady);
    schema.Field("firstStageCarryingPrompt", &Self::firstStageCarryingPrompt);
    schema.Field("secondStageFreePrompt", &Self::secondStageFreePrompt);
    schema.Field("firstStageFreePrompt", &Self::firstStageFreePrompt);
    schema.Field("secondStageCarryingPrompt", &Self::secondStageCarryingPrompt);
    schema.Action("SetFirstStageReady", &Self::SetFirstStageReady);
    schema.Action("SetSecondStageReady", &Self::SetSecondStageReady);
}

std::string TwoStageCarryInteractable::GetCustomPrompt()
{
    // When both flags are set, the second stage's prompt wins.
    if (secondStageReady)
        return Hands::HaveNoRoom() ? secondStageCarryingPrompt : secondStageFreePrompt;
    if (firstStageReady)
        return IsCarrying() ? firstStageCarryingPrompt : firstStageFreePrompt;
    return {};
}

bool TwoStageCarryInteractable::Interact()
{
    return IsCarrying() ? firstStageReady && PutDown() : secondStageReady && TakeBack();
}

bool TwoStageCarryInteractable::PutDown()
{
    // Relies on `canPutDown` being true, as it is outside TakeBack.
    if (!CarryInteractable::Interact())
        return false;
    firstStageReady = false;
    return true;
}

bool TwoStageCarryInteractable::TakeBack()
{
    // The base refuses free hands unless `canPickUp` is on, so the spot becomes a source for this
    // one call. Listeners to the events raised inside it see the switched values.
    canPutDown = false;
    canPickUp = true;
    const bool taken = CarryInteractable::Interact();
    if (taken)
        secondStageReady = false;
    // Restored even when nothing was taken, because the next PutDown needs them.
    canPutDown = true;
    canPickUp = false;
    return taken;
}

}  // namespace cw
