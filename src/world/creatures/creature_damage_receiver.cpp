#include "world/creatures/creature_damage_receiver.h"

#include "world/creatures/wandering_creature.h"

namespace cw {

void CreatureDamageReceiver::ApplyDamage(float amount)
{
    if (const auto creature = GetComponent<WanderingCreature>())
        creature->TakeDamage(amount);
}

}  // namespace cw
