/*
 * Subscribes to the hub's shared event while enabled, and invokes the response when the raised
 * item is the one it is set to.
 */
#include "core/events/game_event_listener.h"

#include "core/events/game_event_hub.h"
#include "economy/items/item_definition.h"
#include "platform/scene/schema.h"

namespace cw {

void GameEventListener::Describe(Schema<GameEventListener>& schema)
{
    schema.Field("item", &GameEventListener::item);
    schema.Field("response", &GameEventListener::response);
    schema.Action("Log", &GameEventListener::Log);
}

void GameEventListener::OnEnable()
{
    GameEventHub::EventRaised().AddListener(this, &GameEventListener::OnEventRaised);
}

void GameEventListener::OnDisable()
{
    GameEventHub::EventRaised().RemoveListeners(this);
}

void GameEventListener::OnEventRaised(Ref<ItemDefinition> raised)
{
    // The null test also covers a listener with no item set: two null references would match, and
    // the id would then be read through null.
    if (!raised || raised != item)
        return;
    Log("responding to " + raised->id);
    response.Invoke();
}

void GameEventListener::Log(const std::string& message) const
{
    // Qualified, because inside this class plain Log means this method.
    cw::Log::Info("Item listener: {}", message);
}

}  // namespace cw
