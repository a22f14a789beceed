#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Damageable;
class WanderingCreature;

/// The two lists through which the yard's actors find each other: food and critters. Their members enter and leave
/// by themselves.
class WorldRegistry : public Behaviour, public Singleton<WorldRegistry> {
public:
    std::vector<Ref<Damageable>> Damageables;
    std::vector<Ref<WanderingCreature>> Creatures;
    int achievementTarget = 0;  ///< How many collectibles the scene holds.
    int achievementCount = 0;

    static void Describe(Schema<WorldRegistry>& schema);

    /// Counts one found collectible, which may earn the achievement.
    void CountCollectible();
    void CheckAchievement() const;

private:
    void Awake() override { TakeInstance(); }
};

}  // namespace cw
