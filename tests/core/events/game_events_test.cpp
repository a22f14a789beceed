#include "core/events/game_event_broadcaster.h"
#include "core/events/game_event_listener.h"
#include "core/events/multi_game_event_listener.h"
#include "economy/items/item_definition.h"
#include "support/game_test.h"

namespace cw {
namespace {

using GameEvents = GameTest;

TEST_F(GameEvents, AnItemReachesOnlyItsEnabledListenersAndOnlyThroughAHub)
{
    game.Start();
    ItemDefinition belt;
    ItemDefinition module;
    belt.raisesEvent = true;
    std::string heard;
    const auto listen = [&](ItemDefinition& item, char name) {
        const auto listener = GameObject::Create("Listener")->AddComponent<GameEventListener>();
        listener->item = item;
        listener->response.AddListener(nullptr, [&heard, name] { heard += name; });
        return listener;
    };
    listen(belt, 'a');
    listen(module, 'b');
    listen(belt, 'c')->SetEnabled(false);
    listen(belt, 'd');

    belt.RaiseEvent();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    game.Add("- {name: Hub, components: {GameEventHub: {}}}");
    belt.RaiseEvent();
    module.RaiseEvent();
    EXPECT_EQ(heard, "ad");
}

TEST_F(GameEvents, ABroadcastCallsEachListenerOnceEvenWhenAResponseRemovesOthers)
{
    game.Start();
    GameEventAsset dusk;
    GameEventAsset dawn;
    std::string heard;
    std::vector<Ref<MultiGameEventListener>> listeners;
    for (const char name : std::string("abcd")) {
        const auto listener =
            listeners.emplace_back(GameObject::Create("Listener")->AddComponent<MultiGameEventListener>());
        listener->responses = {{dusk}, {dawn}, {dusk}};
        for (GameEventResponse& entry : listener->responses)
            entry.response.AddListener(nullptr, [&heard, name] { heard += name; });
        GameEventBroadcaster::Register(listener);
    }
    listeners[3]->responses[0].response.AddListener(nullptr, [&] {
        listeners[0]->SetEnabled(false);
        DestroyImmediate(listeners[2]->gameObject);
    });

    GameEventBroadcaster::Broadcast(dusk);
    EXPECT_EQ(heard, "ddbb");
}

}  // namespace
}  // namespace cw
