/*
 * Implements small interactables whose behaviour comes from fields and events set in the scene.
 * They differ mainly in how they choose a prompt and in what they do around the base class's
 * Interact. The order against that base call matters: the switch flips before it, while the
 * one-shot object waits for its result.
 */
#include "interaction/interactables/simple_interactables.h"

#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"

namespace cw {

void MultiStateInteractable::Describe(Schema<MultiStateInteractable>& schema)
{
    schema.Field("state", &MultiStateInteractable::state);
    schema.Field("idleText", &MultiStateInteractable::idleText);
    schema.Field("stage1Text", &MultiStateInteractable::stage1Text);
    schema.Field("stage2Text", &MultiStateInteractable::stage2Text);
    schema.Field("idleCarryingText", &MultiStateInteractable::idleCarryingText);
    schema.Action("SetStateNumber", &MultiStateInteractable::SetStateNumber);
}

std::string MultiStateInteractable::GetPrompt()
{
    switch (state) {
    case Idle:
        // Only the idle state looks at the hands; the two stage texts are the same with or without
        // a load.
        return Hands::AreFull() ? idleCarryingText : idleText;
    case First:
        return stage1Text;
    case Second:
        return stage2Text;
    case Busy:
        return {};
    default:
        // SetStateNumber takes any number. A state of 7, for example, shows the inherited prompt
        // and stays usable, because CanInteract refuses only state 3.
        return prompt;
    }
}

void OnOffInteractable::Describe(Schema<OnOffInteractable>& schema)
{
    schema.Field("onText", &OnOffInteractable::onText);
    schema.Field("offText", &OnOffInteractable::offText);
    schema.Action("SetIsOn", &OnOffInteractable::SetIsOn);
    // The content name differs from the member's name, so a rename of isOn must leave this string
    // alone or saved scenes lose the value.
    schema.Field("switchedOn", &OnOffInteractable::isOn);
}

bool OnOffInteractable::Interact()
{
    // Flipped before the base call, so whatever that call sets off already reads the new position.
    isOn = !isOn;
    return Interactable::Interact();
}

void ConditionalPromptInteractable::Describe(Schema<ConditionalPromptInteractable>& schema)
{
    using Self = ConditionalPromptInteractable;
    // Shown when CheckCondition fails; the interactable stays on offer all the same.
    schema.Field("unavailableText", &Self::unavailableText);
}

void OneShotInteractable::Describe(Schema<OneShotInteractable>& schema)
{
    schema.Field("customPrompt", &OneShotInteractable::customPrompt);
    schema.Field("destroyOnUse", &OneShotInteractable::destroyOnUse);
}

bool OneShotInteractable::Interact()
{
    const bool used = Interactable::Interact();
    // A refused use keeps the object in the scene. A successful one removes the whole game object,
    // not just this component, unless destroyOnUse is off, and then it can be used again.
    if (used && destroyOnUse)
        Destroy(gameObject);
    return used;
}

void EventInteractable::Describe(Schema<EventInteractable>& schema)
{
    schema.Field("customPrompt", &EventInteractable::customPrompt);
    schema.Field("onFired", &EventInteractable::onFired);
    schema.Action("FireEvent", &EventInteractable::FireEvent);
}

void EventInteractable::Start()
{
    Interactable::Start();
    // Set after the base Start, so customPrompt has the last word over the inherited prompt. This
    // happens once, while GetPrompt reads customPrompt at each call.
    prompt = customPrompt;
}

}  // namespace cw
