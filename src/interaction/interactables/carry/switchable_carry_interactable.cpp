/*
 * Gives out one item per arming. Enable sets `isEnabled`, a successful Interact clears it, and
 * both then bring the indicator into line.
 */
#include "interaction/interactables/carry/switchable_carry_interactable.h"

#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"

namespace cw {

void SwitchableCarryInteractable::Describe(Schema<SwitchableCarryInteractable>& schema)
{
    using Self = SwitchableCarryInteractable;
    schema.Field("isEnabled", &Self::isEnabled);
    schema.Field("indicator", &Self::indicator);
    schema.Field("enabledFreePrompt", &Self::enabledFreePrompt);
    schema.Field("disabledPrompt", &Self::disabledPrompt);
    schema.Field("enabledCarryingPrompt", &Self::enabledCarryingPrompt);
    schema.Action("Enable", &Self::Enable);
    schema.Action("SetDisabledPrompt", &Self::SetDisabledPrompt);
    schema.Action("RefreshIndicator", &Self::RefreshIndicator);
}

std::string SwitchableCarryInteractable::GetCustomPrompt()
{
    if (!isEnabled)
        return disabledPrompt;
    return Hands::HaveNoRoom() ? enabledCarryingPrompt : enabledFreePrompt;
}

bool SwitchableCarryInteractable::Interact()
{
    // Full hands must stop here. The base would see a carrying player, skip the put-down that is
    // switched off, and could still return true, which would disarm the source with nothing taken.
    if (!isEnabled || Hands::HaveNoRoom() || !CarryInteractable::Interact())
        return false;
    isEnabled = false;
    RefreshIndicator();
    return true;
}

void SwitchableCarryInteractable::Enable()
{
    isEnabled = true;
    RefreshIndicator();
}

// Code that writes `isEnabled` directly has to call this afterwards, or the indicator keeps
// showing the old state.
void SwitchableCarryInteractable::RefreshIndicator()
{
    if (indicator)
        indicator->SetActive(isEnabled);
}

void SwitchableCarryInteractable::Awake()
{
    // Replaces whatever was set for these two, so the spot only ever gives.
    canPutDown = false;
    canPickUp = true;
    RefreshIndicator();
}

}  // namespace cw
