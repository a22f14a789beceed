#pragma once

#include <string>
#include <string_view>

namespace cw {

/// What can be achieved. Ids are stored, so they never change.
namespace Achievements {

struct Entry {
    std::string_view id;
    std::string_view title;
};

inline constexpr Entry FirstPayout{"first_payout", "Pocket money"};
inline constexpr Entry AllPickups{"all_pickups", "Blueprint hunter"};
inline constexpr Entry AllCollectibles{"all_collectibles", "Eye for acorns"};
inline constexpr Entry OneTime{"one_time", "Puzzled out"};
inline constexpr Entry Wired{"wired", "Nothing but net"};

struct ActivityGoal {
    int count;
    Entry achievement;
};

inline constexpr ActivityGoal ActivityGoals[] = {
    {10, {"activity_10", "Getting the hang of it"}},  {20, {"activity_20", "Busy hands"}},
    {50, {"activity_50", "Critter wrangler"}},        {250, {"activity_250", "Yard boss"}},
    {1000, {"activity_1000", "Captain of industry"}}, {5000, {"activity_5000", "Critterworks legend"}}};

bool IsAvailable();
/// Sets and stores it. False when the service is not available or refuses the id; a repeat is harmless.
bool Unlock(std::string_view id);
inline bool Unlock(const Entry& achievement)
{
    return Unlock(achievement.id);
}
/// An id that content made up is its own title.
std::string TitleOf(std::string_view id);

}  // namespace Achievements

}  // namespace cw
