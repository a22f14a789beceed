/*
 * Puts a counter around the carry interaction: once `usedCount` reaches `maxUses` the spot does
 * nothing until a use is given back or the count is set lower.
 */
#include "interaction/interactables/carry/limited_use_carry_interactable.h"

#include "platform/scene/schema.h"

namespace cw {

void LimitedUseCarryInteractable::Describe(Schema<LimitedUseCarryInteractable>& schema)
{
    using Self = LimitedUseCarryInteractable;
    schema.Field("maxUses", &Self::maxUses);
    schema.Field("usedCount", &Self::usedCount);
    schema.Field("usedUpCarryingPrompt", &Self::usedUpCarryingPrompt);
    schema.Field("usedUpFreePrompt", &Self::usedUpFreePrompt);
    schema.Action("GiveBackUse", &Self::GiveBackUse);
    schema.Action("SetUsedCount", &Self::SetUsedCount);
}

std::string LimitedUseCarryInteractable::GetCustomPrompt()
{
    if (IsUsedUp())
        return IsCarrying() ? usedUpCarryingPrompt : usedUpFreePrompt;
    // With `maxUses` 3, one use turns "Take" into "Take (1/3)". This shows only with
    // `useCustomPrompt` on.
    return Format("{} ({}/{})", CarryInteractable::GetCustomPrompt(), usedCount, maxUses);
}

bool LimitedUseCarryInteractable::Interact()
{
    // Only a true from the base counts as a use.
    if (IsUsedUp() || !CarryInteractable::Interact())
        return false;
    ++usedCount;
    return true;
}

void LimitedUseCarryInteractable::GiveBackUse()
{
    if (IsUnused())
        return;
    --usedCount;
    TakeIntoHands();
}

}  // namespace cw
