#pragma once

#include "interaction/weapons/damage_receiver.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Passes a gun's hits on to the critter on its object. A hit that it lives through raises `onHurt`, so that the
/// player sees the shot tell; a lethal one leaves the critter's death to show itself.
class CreatureDamageReceiver : public Behaviour, public IDamageReceiver {
public:
    Event<> onHurt;

    static void Describe(Schema<CreatureDamageReceiver>& schema);

    void ApplyDamage(float amount) override;
};

}  // namespace cw
