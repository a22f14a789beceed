#pragma once

#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"

namespace cw {

class PlayerCharacterController;

/// A trigger that sends a character to the pose of its partner pad.
class TeleportPad : public Behaviour, public ITriggerHandler {
public:
    Ref<TeleportPad> destination;
    Event<Ref<PlayerCharacterController>> onTeleported;

    static void Describe(Schema<TeleportPad>& schema);

    /// A character is on the way here, and must not be sent straight back.
    bool ArrivalPending() const { return arrivalPending; }
    void SetArrivalPending(bool value) { arrivalPending = value; }

    void OnTriggerEnter(Collider& other) override;

private:
    bool arrivalPending = false;
};

}  // namespace cw
