#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class GameEventAsset;

struct GameEventResponse {
    Ref<GameEventAsset> asset;
    Event<> response;

    static void Describe(Schema<GameEventResponse>& schema);
};

/// While enabled, fires each of its responses whose event is broadcast, in list order.
class MultiGameEventListener : public Behaviour {
public:
    std::vector<GameEventResponse> responses;
    bool debugLog = false;

    static void Describe(Schema<MultiGameEventListener>& schema);

    void OnEventRaised(Ref<GameEventAsset> asset);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cw
