/*
 * Keeps one list of listeners, shared by all broadcasters, and calls them in reverse order of
 * registration. A listener is in the list at most once. Broadcast works from a copy, so responses
 * are free to change the list while it runs.
 */
#include "core/events/game_event_broadcaster.h"

#include "core/events/multi_game_event_listener.h"
#include "platform/scene/run_static.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

RunStatic<std::vector<Ref<MultiGameEventListener>>> listeners;

bool IsRegistered(const Ref<MultiGameEventListener>& listener)
{
    return std::ranges::find(*listeners, listener) != listeners->end();
}

}  // namespace

void GameEventAsset::Describe(Schema<GameEventAsset>& schema)
{
    schema.Field("description", &GameEventAsset::description);
}

void GameEventBroadcaster::Describe(Schema<GameEventBroadcaster>& schema)
{
    schema.Action("Broadcast", &GameEventBroadcaster::Broadcast);
}

void GameEventBroadcaster::Register(Ref<MultiGameEventListener> listener)
{
    // A repeated registration keeps its old place in the order; to be called first, a listener
    // must unregister and register again.
    if (!IsRegistered(listener))
        listeners->push_back(listener);
}

void GameEventBroadcaster::Unregister(Ref<MultiGameEventListener> listener)
{
    std::erase(*listeners, listener);
}

void GameEventBroadcaster::Broadcast(Ref<GameEventAsset> asset)
{
    if (!asset) {
        Log::Warning("There was no event to broadcast.");
        return;
    }
    RemoveDead(*listeners);
    // Registered as 1, 2, 3, they are called as 3, 2, 1. Looping over the list itself would break
    // when a response changes it, as that can invalidate the iterators.
    const std::vector<Ref<MultiGameEventListener>> newestFirst(listeners->rbegin(), listeners->rend());
    for (const Ref<MultiGameEventListener>& listener : newestFirst) {
        // Tested just before each call, because an earlier response may have destroyed or
        // unregistered this listener since the copy was made.
        if (listener && IsRegistered(listener))
            listener->OnEventRaised(asset);
    }
}

}  // namespace cw
