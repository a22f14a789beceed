/*
 * Adds one to the shared activity counter and fires onCounted when a solid collider enters. Other
 * triggers and the player's own colliders are passed over, and without a counter the event stays
 * silent too.
 */
#include "world/props/counter_trigger_zone.h"

#include "economy/achievements/activity_counter.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "player/camera/orbit_follow_camera.h"

namespace cw {

void CounterTriggerZone::Describe(Schema<CounterTriggerZone>& schema)
{
    schema.Field("onCounted", &CounterTriggerZone::onCounted);
}

void CounterTriggerZone::OnTriggerEnter(Collider& other)
{
    // The player is recognised by sharing a root transform with the follow camera, so a collider
    // anywhere in that hierarchy is left out.
    const auto camera = OrbitFollowCamera::Instance();
    const bool isPlayer = camera && camera->transform->Root() == other.transform->Root();
    const auto counter = ActivityCounter::Instance();
    if (other.IsTrigger() || isPlayer || !counter)
        return;
    counter->Increment();
    onCounted.Invoke();
}

}  // namespace cw
