/*
 * Reaches its ready state by a timer that Update advances or by a creature that the trigger takes.
 * Both end in SetReady, which also restarts the timer and switches the visuals; ResetProducer goes
 * through it too, to begin the next wait.
 */
#include "world/machines/timed_producer.h"

#include "core/save/save_attributes.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "world/creatures/wandering_creature.h"

namespace cw {

void TimedProducer::Describe(Schema<TimedProducer>& schema)
{
    schema.Field("readyVisual", &TimedProducer::readyVisual);
    schema.Field("waitingVisual", &TimedProducer::waitingVisual);
    schema.Field("readyVisualExtra", &TimedProducer::readyVisualExtra);
    schema.Field("IsReady", &TimedProducer::isReady, SaveFieldAttribute{}, SaveCallbackAttribute{"ShowState"});
    schema.Field("timer", &TimedProducer::timer, SaveFieldAttribute{});
    schema.Action("MakeReady", &TimedProducer::MakeReady);
    schema.Action("ResetProducer", &TimedProducer::ResetProducer);
    schema.Action("ShowState", &TimedProducer::ShowState);
}

void TimedProducer::Update()
{
    if (isReady)
        return;
    timer += Time::DeltaTime();
    if (timer >= ProductionTime)
        MakeReady();
}

void TimedProducer::OnTriggerEnter(Collider& other)
{
    // isReady is tested before Take, so a creature that walks in while one is ready is left alone.
    if (const auto creature = other.GetComponent<WanderingCreature>(); !isReady && creature && creature->Take())
        MakeReady();
}

void TimedProducer::SetReady(bool ready)
{
    isReady = ready;
    // A creature caught at 40 seconds discards those 40, and the wait after the next reset lasts
    // the full 60.
    timer = 0;
    ShowState();
}

void TimedProducer::ShowState()
{
    SetActive(readyVisual, isReady);
    SetActive(readyVisualExtra, isReady);
    SetActive(waitingVisual, !isReady);
}

}  // namespace cw
