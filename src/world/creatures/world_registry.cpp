/*
 * Counts found collectibles and unlocks the achievement when the count meets the scene's target.
 */
#include "world/creatures/world_registry.h"

#include "economy/achievements/achievements.h"
#include "platform/scene/schema.h"

namespace cw {

void WorldRegistry::Describe(Schema<WorldRegistry>& schema)
{
    schema.Field("achievementTarget", &WorldRegistry::achievementTarget);
    schema.Action("CheckAchievement", &WorldRegistry::CheckAchievement);
}

void WorldRegistry::CountCollectible()
{
    ++achievementCount;
    CheckAchievement();
}

void WorldRegistry::CheckAchievement() const
{
    // Equality means that a count past the target unlocks nothing, and a target of 0 can't be met.
    if (achievementCount > 0 && achievementCount == achievementTarget)
        Achievements::Unlock(Achievements::AllCollectibles);
}

}  // namespace cw
