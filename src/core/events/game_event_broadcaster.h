#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class MultiGameEventListener;

/// Something that can happen, as an asset: objects that know nothing of each other can both name it.
class GameEventAsset : public Asset {
public:
    std::string description;  ///< For whoever writes the content.

    static void Describe(Schema<GameEventAsset>& schema);
};

/// Hands an event to every enabled MultiGameEventListener, the one enabled last first.
class GameEventBroadcaster : public Behaviour {
public:
    static void Describe(Schema<GameEventBroadcaster>& schema);

    static void Register(Ref<MultiGameEventListener> listener);
    static void Unregister(Ref<MultiGameEventListener> listener);
    /// A listener that an earlier response unregisters is not called; one that it registers waits for the next event.
    static void Broadcast(Ref<GameEventAsset> asset);
};

}  // namespace cw
