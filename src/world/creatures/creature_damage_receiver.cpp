/*
 * Applies damage to the creature beside it and reports the hits that it survives.
 */
#include "world/creatures/creature_damage_receiver.h"

#include "platform/scene/schema.h"
#include "world/creatures/wandering_creature.h"

namespace cw {

void CreatureDamageReceiver::Describe(Schema<CreatureDamageReceiver>& schema)
{
    schema.Field("onHurt", &CreatureDamageReceiver::onHurt);
}

void CreatureDamageReceiver::ApplyDamage(float amount)
{
    const auto creature = GetComponent<WanderingCreature>();
    // A creature already gone or out of health is left alone, so later hits raise nothing.
    if (!creature || creature->IsGone() || creature->Health <= 0)
        return;
    creature->TakeDamage(amount);
    if (creature->Health > 0)
        onHurt.Invoke();
}

}  // namespace cw
