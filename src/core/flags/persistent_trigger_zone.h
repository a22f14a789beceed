#pragma once

#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// A trigger that the player can enter once. It destroys its object then, and at every later start.
class PersistentTriggerZone : public Behaviour, public ITriggerHandler {
public:
    Event<> onEnter;
    std::string prefsKey;

    static void Describe(Schema<PersistentTriggerZone>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    int triggeredState = 0;

    void Start() override;
};

}  // namespace cw
