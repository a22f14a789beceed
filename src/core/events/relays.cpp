/*
 * Small components that take a call from scene wiring and pass it on: to further events, to the
 * activity counter, or to an object's active state. The counter and the locator are looked up at
 * each call, not kept. Either may be absent: CounterButtonRelay then counts nothing, and
 * LocatedObject gives null.
 */
#include "core/events/relays.h"

#include "economy/achievements/activity_counter.h"
#include "platform/scene/schema.h"
#include "world/props/scene_service_locator.h"

namespace cw {
namespace {

// Show and Hide each ask again, so they act on the target that the locator holds at that moment.
Ref<GameObject> LocatedObject()
{
    return SceneServiceLocator::Instance() ? SceneServiceLocator::Instance()->target : nullptr;
}

}  // namespace

// EventRelayA, EventRelayB and EventRelayC have no Describe of their own, so naming it through
// them reaches this one.
void EventRelay::Describe(Schema<EventRelay>& schema)
{
    schema.Field("onFire", &EventRelay::onFire);
    schema.Action("Fire", &EventRelay::Fire);
}

void UnityEventRelay::Describe(Schema<UnityEventRelay>& schema)
{
    schema.Field("eventA", &UnityEventRelay::eventA);
    schema.Field("eventB", &UnityEventRelay::eventB);
    schema.Action("FireA", &UnityEventRelay::FireA);
    schema.Action("FireB", &UnityEventRelay::FireB);
}

void CounterButtonRelay::Describe(Schema<CounterButtonRelay>& schema)
{
    schema.Action("Count", &CounterButtonRelay::Count);
}

void CounterButtonRelay::Count()
{
    // Without a counter the call is dropped, and not made up later.
    if (const auto counter = ActivityCounter::Instance())
        counter->Increment();
}

void ActiveToggleButton::Describe(Schema<ActiveToggleButton>& schema)
{
    schema.Field("target", &ActiveToggleButton::target);
    schema.Action("Toggle", &ActiveToggleButton::Toggle);
}

void ObjectShowHide::Describe(Schema<ObjectShowHide>& schema)
{
    schema.Action("Show", &ObjectShowHide::Show);
    schema.Action("Hide", &ObjectShowHide::Hide);
}

void ObjectShowHide::Show()
{
    SetActive(LocatedObject(), true);
}

void ObjectShowHide::Hide()
{
    SetActive(LocatedObject(), false);
}

}  // namespace cw
