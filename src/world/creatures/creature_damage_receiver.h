#pragma once

#include "interaction/weapons/damage_receiver.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Passes a gun's hits on to the critter on its object.
class CreatureDamageReceiver : public Behaviour, public IDamageReceiver {
public:
    void ApplyDamage(float amount) override;
};

}  // namespace cw
