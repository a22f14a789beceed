/*
 * Registers with the broadcaster while enabled, and answers an event by looking through its own
 * list of asset and response pairs.
 */
#include "core/events/multi_game_event_listener.h"

#include "core/events/game_event_broadcaster.h"
#include "platform/scene/schema.h"

namespace cw {

void GameEventResponse::Describe(Schema<GameEventResponse>& schema)
{
    schema.Field("asset", &GameEventResponse::asset);
    schema.Field("response", &GameEventResponse::response);
}

void MultiGameEventListener::Describe(Schema<MultiGameEventListener>& schema)
{
    schema.Field("responses", &MultiGameEventListener::responses);
    schema.Field("debugLog", &MultiGameEventListener::debugLog);
}

void MultiGameEventListener::OnEnable()
{
    GameEventBroadcaster::Register(this);
}

void MultiGameEventListener::OnDisable()
{
    GameEventBroadcaster::Unregister(this);
}

void MultiGameEventListener::OnEventRaised(Ref<GameEventAsset> asset)
{
    for (const GameEventResponse& entry : responses) {
        // Without the null test, an entry with no asset set would match a null event. Broadcast
        // turns null away, but this method is public and can be called directly.
        if (!asset || entry.asset != asset)
            continue;
        if (debugLog)
            Log::Info("{} responds to {}", Name(), asset->Name());
        // The loop goes on after a match, so two entries with the same asset both fire.
        entry.response.Invoke();
    }
}

}  // namespace cw
