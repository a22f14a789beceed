/*
 * Hands the player what a timed producer has ready and then resets the producer. Readiness alone
 * decides whether the interactable is offered; the state of the hands changes only the prompt and
 * whether a use succeeds.
 */
#include "interaction/interactables/machines/producer_collect_interactable.h"

#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"
#include "world/machines/timed_producer.h"

namespace cw {

void ProducerCollectInteractable::Describe(Schema<ProducerCollectInteractable>& schema)
{
    schema.Field("producer", &ProducerCollectInteractable::producer);
    schema.Field("carryingPrompt", &ProducerCollectInteractable::carryingPrompt);
    schema.Field("onCollected", &ProducerCollectInteractable::onCollected);
}

bool ProducerCollectInteractable::CheckCondition()
{
    return producer && producer->IsReady();
}

std::string ProducerCollectInteractable::GetPrompt()
{
    if (!CanInteract())
        return {};
    // Full hands still get a prompt, so the player learns why the use fails.
    return Hands::HaveNoRoom() ? carryingPrompt : prompt;
}

bool ProducerCollectInteractable::Interact()
{
    // CanInteract also rules out a missing producer, which the reset below relies on.
    if (!CanInteract() || !Hands::CanTake())
        return false;
    Hands::Fill();
    // The reset belongs to every successful take; without it the producer could stay ready and
    // give the same critter again.
    producer->ResetProducer();
    onCollected.Invoke();
    onInteract.Invoke();
    return true;
}

void ProducerCollectInteractable::Awake()
{
    Interactable::Awake();
    FindMachine(producer);
}

}  // namespace cw
