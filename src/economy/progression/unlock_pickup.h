#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AchievementTrigger;
class Collider;
class ItemDefinition;

/// A blueprint lying in the world, which unlocks one item of the shop. It hides itself in every later load.
class UnlockPickup : public Behaviour {
public:
    /// How many pickups, over all scenes, earn their achievement.
    static constexpr int AchievementTotal = 10;

    Ref<ItemDefinition> item;
    std::string unlockKeyOverride;  ///< Used in place of the item's key.
    Ref<GameObject> visual;         ///< Goes at once, while the rest of the object swells and shrinks away.
    float popUpDuration = 0.2f;     ///< Seconds, like the next.
    float shrinkDuration = 0.3f;
    float popScale = 1.05f;

    static void Describe(Schema<UnlockPickup>& schema);
    /// How many have ever been collected.
    static int GetTotal();
    static void IncrementTotal();
    static void CheckAchievement();
    static void ForceAchievement();

    /// Empty, with an error, when it has neither an item nor an override.
    std::string GetUnlockKey() const;
    bool IsUnlocked() const;
    /// A second call does nothing.
    void Collect();

private:
    void Start() override;
    void CountInScene();
    Routine ScalePopRoutine();
    Routine ScaleTo(Vector3 goal, float duration, float (*ease)(float));

    Ref<AchievementTrigger> achievementTrigger;
    Ref<Collider> pickupCollider;
    bool collected = false;
};

}  // namespace cw
