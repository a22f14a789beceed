/*
 * Offers two ways to empty a creature catcher: a pickup that moves the catch into the player's
 * hands, and a lever that just releases it. Both read the catcher's own state at each call and
 * store nothing about the catch. For the pickup, a release and the filling of the hands belong
 * together, so it tests both sides before it changes either. ReleaseCatch alone leaves the hands
 * as they are.
 */
#include "interaction/interactables/machines/collector_pickup.h"

#include "interaction/controller/hands.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"
#include "world/machines/creature_catcher.h"

namespace cw {

void CollectorPickupInteractable::Describe(Schema<CollectorPickupInteractable>& schema)
{
    using Self = CollectorPickupInteractable;
    schema.Field("catcher", &Self::catcher);
    schema.Field("resultValue", &Self::resultValue);
    schema.Field("catchPrompt", &Self::catchPrompt);
    schema.Field("emptyPrompt", &Self::emptyPrompt);
    schema.Field("onCollected", &Self::onCollected);
    schema.Action("ReleaseCatch", &Self::ReleaseCatch);
    schema.Action("RunTick", &Self::RunTick);
}

bool CollectorPickupInteractable::HasCatch() const
{
    return catcher && catcher->Holding();
}

bool CollectorPickupInteractable::IsCatcherArmed() const
{
    return catcher && catcher->armed;
}

std::string CollectorPickupInteractable::GetPrompt()
{
    // Without a catcher there is no text at all, while a catcher that holds nothing shows
    // emptyPrompt. The key label is added only when the catch can really be taken.
    if (!HasCatch())
        return catcher ? emptyPrompt : "";
    if (Hands::HaveNoRoom())
        return CarryInteractable::DefaultHandsFullPrompt;
    return KeyLabel::AppendAction(catchPrompt, actionName);
}

bool CollectorPickupInteractable::Interact()
{
    // Both tests come before the release, because a catch let go while the hands cannot take it
    // would be lost.
    if (!HasCatch() || !Hands::CanTake())
        return false;
    ReleaseCatch();
    Hands::Fill();
    // Raised last, so listeners find the catcher released and the hands filled.
    onCollected.Invoke();
    Log::Info("Took the catch of {}", DebugName());
    return true;
}

void CollectorPickupInteractable::ReleaseCatch()
{
    if (catcher)
        catcher->Release();
}

int CollectorPickupInteractable::RunTick()
{
    // The tick's own outcome does not reach the caller, who gets the fixed resultValue each time.
    OnRepeatTick();
    return resultValue;
}

void CollectorPickupInteractable::Awake()
{
    Interactable::Awake();
    FindMachine(catcher);
}

void CollectorPickupStation::Describe(Schema<CollectorPickupStation>& schema)
{
    // This class does no FindMachine lookup of its own, so the scene should set the field. With no
    // catcher CanInteract is false.
    schema.Field("catcher", &CollectorPickupStation::catcher);
}

bool CollectorPickupStation::CanInteract()
{
    return catcher && catcher->Holding();
}

void CollectorPickupStation::Interact()
{
    StationInteractable::Interact();
    if (catcher)
        catcher->Release();
}

}  // namespace cw
