/*
 * Keeps the hover and hold state of something usable and raises its events. Entering or leaving
 * hover starts the hold from zero. The caller feeds in time through AddHoldTime and, once that
 * returns true, calls Interact itself, which asks CanInteract before raising anything.
 */
#include "interaction/interactables/interactable.h"

#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"

namespace cw {

void Interactable::Describe(Schema<Interactable>& schema)
{
    schema.Field("requiresHold", &Interactable::requiresHold);
    schema.Field("holdDuration", &Interactable::holdDuration);
    schema.Field("useCondition", &Interactable::useCondition);
    schema.Field("onHoverEnter", &Interactable::onHoverEnter);
    schema.Field("onHoverExit", &Interactable::onHoverExit);
    schema.Field("onHoldProgress", &Interactable::onHoldProgress);
    schema.Field("onInteract", &Interactable::onInteract);
    schema.Action("Interact", &Interactable::Interact);
}

std::string Interactable::GetPrompt()
{
    // The key is looked up at each call, so a rebound key shows in the next prompt.
    return KeyLabel::AppendAction(prompt, actionName);
}

bool Interactable::Interact()
{
    if (!CanInteract())
        return false;
    onInteract.Invoke();
    return true;
}

void Interactable::HoverEnter()
{
    // A repeated call ends here, so the event is raised once per visit and a hold under way is not
    // lost.
    if (std::exchange(isHovered, true))
        return;
    ResetHold();
    onHoverEnter.Invoke();
}

void Interactable::HoverExit()
{
    if (!std::exchange(isHovered, false))
        return;
    ResetHold();
    onHoverExit.Invoke();
}

bool Interactable::AddHoldTime(float seconds)
{
    if (!requiresHold)
        return true;
    // With a duration of 2 and steps of 0.5 the fourth call returns true, and so do later ones
    // until ResetHold.
    holdElapsed += seconds;
    return holdElapsed >= holdDuration;
}

float Interactable::GetHoldProgress() const
{
    return requiresHold ? Mathf::Progress(holdElapsed, holdDuration) : 0;
}

void Interactable::Awake()
{
    Usable::Awake();
    if (isOn)
        SetState(true);
}

}  // namespace cw
