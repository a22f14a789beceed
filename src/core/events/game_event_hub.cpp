/*
 * Passes a raised item on to the subscribers of one shared event. Raise finds the current hub,
 * whose RaiseEvent checks the item, logs its id and invokes the event. The event is static, so
 * subscribing needs no hub, while Raise does.
 */
#include "core/events/game_event_hub.h"

#include "economy/items/item_definition.h"
#include "platform/scene/run_static.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

RunStatic<Event<Ref<ItemDefinition>>> eventRaised;

}  // namespace

void GameEventHub::Describe(Schema<GameEventHub>& schema)
{
    schema.Action("Raise", &GameEventHub::Raise);
    schema.Action("RaiseEvent", &GameEventHub::RaiseEvent);
}

Event<Ref<ItemDefinition>>& GameEventHub::EventRaised()
{
    return *eventRaised;
}

void GameEventHub::Raise(Ref<ItemDefinition> item)
{
    if (const Ref<GameEventHub> hub = Instance())
        hub->RaiseEvent(item);
    else
        Log::Error("An item was raised, but the scene has no GameEventHub.");
}

void GameEventHub::RaiseEvent(Ref<ItemDefinition> item)
{
    // Has to come before the log line, which reads the item's id.
    if (!item) {
        Log::Error("The GameEventHub was given no item to raise.");
        return;
    }
    Log::Info("Item raised: {}", item->id);
    eventRaised->Invoke(item);
}

}  // namespace cw
