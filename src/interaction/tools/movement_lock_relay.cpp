/*
 * Passes a freeze or unfreeze on twice: first to the listeners of the matching event, then to the
 * SprintStamina instance.
 */
#include "interaction/tools/movement_lock_relay.h"

#include "platform/scene/schema.h"
#include "player/controller/sprint_stamina.h"

namespace cw {

void MovementLockRelay::Describe(Schema<MovementLockRelay>& schema)
{
    schema.Field("onFreeze", &MovementLockRelay::onFreeze);
    schema.Field("onUnfreeze", &MovementLockRelay::onUnfreeze);
    schema.Action("Freeze", &MovementLockRelay::Freeze);
    schema.Action("Unfreeze", &MovementLockRelay::Unfreeze);
}

void MovementLockRelay::Freeze()
{
    onFreeze.Invoke();
    // Without an instance only the event has gone out, and the call still succeeds.
    if (const auto sprint = SprintStamina::Instance())
        sprint->FreezeMovement();
}

void MovementLockRelay::Unfreeze()
{
    onUnfreeze.Invoke();
    if (const auto sprint = SprintStamina::Instance())
        sprint->UnfreezeMovement();
}

}  // namespace cw
