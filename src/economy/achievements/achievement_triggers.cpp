/*
 * Gives scene wiring several ways to unlock an achievement, all ending in Achievements::Unlock.
 * One compares a count with a threshold, one fires once and remembers that in the preferences, one
 * has a fixed achievement, and one takes its id from content.
 */
#include "economy/achievements/achievement_triggers.h"

#include "economy/achievements/achievements.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {
namespace {

constexpr const char* OneTimeKey = "achievements.oneTimeFired";

}  // namespace

void AchievementTrigger::Describe(Schema<AchievementTrigger>& schema)
{
    schema.Field("threshold", &AchievementTrigger::threshold);
    schema.Field("count", &AchievementTrigger::count);
    schema.Action("Check", &AchievementTrigger::Check);
    schema.Action("Unlock", &AchievementTrigger::Unlock);
}

void AchievementTrigger::Check()
{
    // The count is only read here. With both fields at their default of 0 the check passes at
    // once.
    if (count >= threshold)
        Unlock();
}

void AchievementTrigger::Unlock()
{
    Achievements::Unlock(Achievements::AllPickups);
}

void OneTimeAchievementTrigger::Describe(Schema<OneTimeAchievementTrigger>& schema)
{
    using Self = OneTimeAchievementTrigger;
    schema.Field("componentToDisable", &Self::componentToDisable);
    schema.Field("objectToShow", &Self::objectToShow);
    schema.Field("objectsToHide", &Self::objectsToHide);
    schema.Field("storedValue", &Self::storedValue);
    schema.Action("Trigger", &Self::Trigger);
    schema.Action("Unlock", &Self::Unlock);
}

void OneTimeAchievementTrigger::Trigger()
{
    DisableComponent();
    for (const Ref<GameObject>& object : objectsToHide)
        SetActive(object, false);
    // Start tests only whether the key exists, so even a storedValue of 0 marks the trigger as
    // fired.
    PlayerPrefs::SetInt(OneTimeKey, storedValue);
    PlayerPrefs::Save();
    SetActive(objectToShow, true);
    Unlock();
    Destroy(gameObject);
}

void OneTimeAchievementTrigger::Unlock()
{
    Achievements::Unlock(Achievements::OneTime);
}

void OneTimeAchievementTrigger::Start()
{
    // After a load the scene is back in its first state, so a trigger that has fired disables its
    // component again and removes itself, without a second unlock.
    if (!PlayerPrefs::HasKey(OneTimeKey))
        return;
    DisableComponent();
    Destroy(gameObject);
}

void OneTimeAchievementTrigger::DisableComponent()
{
    if (componentToDisable)
        componentToDisable->SetEnabled(false);
}

void AchievementUnlocker::Describe(Schema<AchievementUnlocker>& schema)
{
    schema.Action("Unlock", &AchievementUnlocker::Unlock);
}

void AchievementUnlocker::Unlock()
{
    Achievements::Unlock(Achievements::Wired);
}

void SteamAchievementUnlocker::Describe(Schema<SteamAchievementUnlocker>& schema)
{
    using Self = SteamAchievementUnlocker;
    schema.Field("apiName", &Self::apiName);
    schema.Action("Unlock", &Self::Unlock);
}

void SteamAchievementUnlocker::Unlock()
{
    // Unlock returns the same false for two causes, so the warning asks IsAvailable again to tell
    // an absent service from a refused id.
    if (Achievements::Unlock(apiName))
        Log::Info("Unlocked the achievement \"{}\"", apiName);
    else
        Log::Warning("The achievement \"{}\" was not unlocked: {}", apiName,
                     Achievements::IsAvailable() ? "it is no valid id" : "achievements are not available");
}

}  // namespace cw
