#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Lets wiring stop the player's walking and give it back.
class MovementLockRelay : public Behaviour {
public:
    Event<> onFreeze;
    Event<> onUnfreeze;

    static void Describe(Schema<MovementLockRelay>& schema);

    void Freeze();
    void Unfreeze();
};

}  // namespace cw
