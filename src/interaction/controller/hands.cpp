/*
 * Forwards each question or request to the current player controller, with false or no action as
 * the answer when there is none.
 */
#include "interaction/controller/hands.h"

#include "interaction/controller/player_interaction_controller.h"

namespace cw {
namespace {

// Looked up at each call rather than kept, so a player that comes or goes is noticed. Null without
// one, hence the test before each use.
Ref<PlayerViews> Views()
{
    return PlayerInteractionController::Instance();
}

}  // namespace

bool Hands::AreFull()
{
    return Views() && Views()->IsCarrying();
}

bool Hands::HaveNoRoom()
{
    return AreFull() || (Views() && Views()->IsCarryingUnderATool());
}

bool Hands::CanTake()
{
    return Views() && Views()->IsUnlocked() && !Views()->IsNightActive() && !HaveNoRoom();
}

bool Hands::ChangedThisFrame()
{
    return Views() && Views()->CarryChangedThisFrame();
}

void Hands::Fill()
{
    if (Views())
        Views()->StartCarrying();
}

void Hands::Empty()
{
    if (Views())
        Views()->StopCarrying();
}

}  // namespace cw
