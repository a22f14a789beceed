/*
 * Lets the player take the catch from a drone that has landed and sends the drone off again in the
 * same step. The drone's state drives everything: it decides whether unloading is possible and
 * which of the texts is shown. Interact needs a delivered catch and hands that can take it, and
 * otherwise changes nothing. ForceRelaunch skips both conditions.
 */
#include "interaction/interactables/machines/drone_dock_interactable.h"

#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"
#include "world/machines/collector_drone.h"

namespace cw {

void DroneDockInteractable::Describe(Schema<DroneDockInteractable>& schema)
{
    using Self = DroneDockInteractable;
    schema.Field("drone", &Self::drone);
    schema.Field("readyText", &Self::readyText);
    schema.Field("handsFullText", &Self::handsFullText);
    schema.Field("awayText", &Self::awayText);
    schema.Field("returningText", &Self::returningText);
    schema.Field("onUnloaded", &Self::onUnloaded);
    schema.Action("ForceRelaunch", &Self::ForceRelaunch);
}

bool DroneDockInteractable::IsReadyToUnload() const
{
    return drone && drone->IsDelivered();
}

bool DroneDockInteractable::IsCollecting() const
{
    // True only on the way out to a creature; a drone flying back does not count.
    return drone && drone->state == DroneState::FlyToCreature;
}

std::string DroneDockInteractable::GetPrompt()
{
    if (!drone)
        return {};
    // Any state but Delivered gets one of the two waiting texts, so the hands matter only once the
    // drone has landed.
    if (drone->state != DroneState::Delivered)
        return drone->IsReturning() ? returningText : awayText;
    return Hands::HaveNoRoom() ? handsFullText : readyText;
}

bool DroneDockInteractable::Interact()
{
    // Relaunching gives up the catch, so the hands must be known to have room before the drone is
    // sent off.
    if (!IsReadyToUnload() || !Hands::CanTake())
        return false;
    drone->Relaunch();
    Hands::Fill();
    onUnloaded.Invoke();
    // The base Interact is not called here, so its event is raised by hand, after onUnloaded.
    onInteract.Invoke();
    return true;
}

void DroneDockInteractable::ForceRelaunch()
{
    if (drone)
        drone->Relaunch();
}

void DroneDockInteractable::Awake()
{
    Interactable::Awake();
    FindMachine(drone);
}

}  // namespace cw
