/*
 * Moves one critter at a time between the hands and a store that the subclass keeps. Each
 * direction checks everything first, then changes hands and count, and calls the subclass's hook
 * last.
 */
#include "interaction/interactables/carry/holder_interactable.h"

#include "interaction/controller/hands.h"

namespace cw {

std::string HolderInteractable::GetCustomPrompt()
{
    if (!HasHolder())
        return "Out of order";
    return Hands::HaveNoRoom() && !IsCarrying() ? DefaultHandsFullPrompt : HolderPrompt();
}

bool HolderInteractable::TryDeposit()
{
    if (!HasHolder() || !IsCarrying() || IsFull())
        return false;
    PutDownIfCarrying();
    AddOne();
    AfterDeposit();
    CarryInteractable::Interact();
    return true;
}

bool HolderInteractable::TryWithdraw()
{
    // HasHolder is not asked, so Count must give 0 while the holder is missing.
    if (IsEmpty() || !Hands::CanTake())
        return false;
    RemoveOne();
    TakeIntoHands();
    AfterWithdrawal();
    return true;
}

std::string HolderInteractable::WithCount(std::string_view action) const
{
    return Format("{}/{} critters\n{}", Count(), Capacity(), action);
}

std::string HolderInteractable::Join(std::string_view first, std::string_view second)
{
    return Format("{}  ·  {}", first, second);
}

void HolderInteractable::Update()
{
    // Skipping a frame in which the hands already changed keeps a deposit and a withdrawal from
    // sharing it.
    if (IsHovered() && !Hands::ChangedThisFrame() && WantsWithdrawal())
        TryWithdraw();
}

}  // namespace cw
