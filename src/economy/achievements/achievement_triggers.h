#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Unlocks the pickups' achievement once enough of them were collected in this scene. Wiring runs Check.
class AchievementTrigger : public Behaviour {
public:
    int threshold = 0;
    int count = 0;

    static void Describe(Schema<AchievementTrigger>& schema);

    void Check();
    void Unlock();
};

/// Swaps some objects and unlocks its achievement, once in a stored game: all triggers of this class share that once.
class OneTimeAchievementTrigger : public Behaviour {
public:
    Ref<Behaviour> componentToDisable;
    Ref<GameObject> objectToShow;  ///< Like those hidden, only when it fires: not again after a load.
    std::vector<Ref<GameObject>> objectsToHide;
    int storedValue = 0;

    static void Describe(Schema<OneTimeAchievementTrigger>& schema);

    void Trigger();
    void Unlock();

private:
    void Start() override;
    void DisableComponent();
};

/// Unlocks one fixed achievement for wiring.
class AchievementUnlocker : public Behaviour {
public:
    static void Describe(Schema<AchievementUnlocker>& schema);

    void Unlock();
};

/// Unlocks the achievement that content names, and logs how that went.
class SteamAchievementUnlocker : public Behaviour {
public:
    std::string apiName;

    static void Describe(Schema<SteamAchievementUnlocker>& schema);

    void Unlock();
};

}  // namespace cw
