#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class ItemDefinition;

/// Tells the scene that an item was used. GameEventListener is the other end. The latest hub to wake is the one used.
class GameEventHub : public Behaviour, public Singleton<GameEventHub> {
public:
    static void Describe(Schema<GameEventHub>& schema);
    /// Outlives scenes.
    static Event<Ref<ItemDefinition>>& EventRaised();
    /// Logs an error, and tells no one, when the scene has no hub.
    static void Raise(Ref<ItemDefinition> item);

    void RaiseEvent(Ref<ItemDefinition> item);

private:
    void Awake() override { TakeInstance(); }
};

}  // namespace cw
