/*
 * Wraps the achievement service, storing the stats only after it has accepted an id, and finds
 * titles in the fixed tables.
 */
#include "economy/achievements/achievements.h"

#include "platform/online/achievement_service.h"

namespace cw {

bool Achievements::IsAvailable()
{
    return AchievementService::Get().IsValid();
}

bool Achievements::Unlock(std::string_view id)
{
    if (!IsAvailable() || !AchievementService::Get().SetAchievement(std::string(id)))
        return false;
    AchievementService::Get().StoreStats();
    return true;
}

std::string Achievements::TitleOf(std::string_view id)
{
    // An entry added outside ActivityGoals must join this list, or its id is shown as its title.
    for (const Entry& entry : {FirstPayout, AllPickups, AllCollectibles, OneTime, Wired})
        if (entry.id == id)
            return std::string(entry.title);
    for (const ActivityGoal& goal : ActivityGoals)
        if (goal.achievement.id == id)
            return std::string(goal.achievement.title);
    return std::string(id);
}

}  // namespace cw
