/*
 * Chooses the hint text for a station and exposes its fields and actions to the schema. While
 * CanInteract is false the hint is unavailablePrompt; otherwise it is the prompt joined with the
 * name of the key that is bound to the action.
 */
#include "interaction/interactables/station_interactable.h"

#include "core/input/key_bindings.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"

namespace cw {

void StationInteractable::Describe(Schema<StationInteractable>& schema)
{
    schema.Field("unavailablePrompt", &StationInteractable::unavailablePrompt);
    schema.Field("onHoverEnter", &StationInteractable::onHoverEnter);
    schema.Field("onHoverExit", &StationInteractable::onHoverExit);
    schema.Action("Interact", &StationInteractable::Interact);
}

std::string StationInteractable::GetPrompt()
{
    if (!CanInteract())
        return unavailablePrompt;
    const std::string label = KeyCodeToDisplayName(KeyBindings::Instance()->GetKeyCode(actionName));
    // Checked on each call, so a text given through SetPrompt may take either form. The key goes
    // in at the placeholder, or is appended when there is none.
    const bool namesKey = prompt.find(KeyLabel::Placeholder) != std::string::npos;
    return namesKey ? KeyLabel::Fill(prompt, label) : KeyLabel::Append(prompt, label);
}

void StationInteractable::Interact()
{
    Log::Info("Used {}", DebugName());
}

}  // namespace cw
