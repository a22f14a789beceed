#pragma once

#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Counts each solid thing that enters its trigger as an activity. The player does not count.
class CounterTriggerZone : public Behaviour, public ITriggerHandler {
public:
    Event<> onCounted;

    static void Describe(Schema<CounterTriggerZone>& schema);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace cw
