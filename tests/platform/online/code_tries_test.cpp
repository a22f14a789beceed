#include "platform/online/code_tries.h"

#include <gtest/gtest.h>
#include <numeric>

namespace cw {
namespace {

using namespace std::chrono_literals;
using Clock = CodeTries::Clock;

const Clock::time_point Start = Clock::time_point{} + 1000h;

/// Machines try whenever they may, every quarter of a second, for an hour. Returns the tries heard from each.
std::vector<int> TryForAnHour(CodeTries& tries, std::uint32_t machines)
{
    std::vector<int> heard(machines);
    for (auto now = Start; now < Start + 1h; now += 250ms)
        for (std::uint32_t machine = 0; machine < machines; ++machine)
            if (tries.Left(machine, now) > 0 && tries.MayWeigh(now)) {
                tries.CountWrong(machine, now);
                ++heard[machine];
            }
    return heard;
}

TEST(CodeTries, HearNoMoreThanTheBoundInAnHourHoweverManyMachinesTry)
{
    CodeTries tries;
    const std::vector<int> heard = TryForAnHour(tries, 200);
    // The burst, then one every two seconds; the refill due on the hour itself falls outside it.
    EXPECT_EQ(std::reduce(heard.begin(), heard.end()), CodeTries::MostPerHour - 1);
    EXPECT_EQ(CodeTries::MostPerHour, 1810);
}

TEST(CodeTries, GiveOneMachineItsBurstAndThenOneTryEveryTwentySeconds)
{
    CodeTries tries;
    EXPECT_EQ(TryForAnHour(tries, 1), std::vector{CodeTries::PerMachine + 179});
    EXPECT_EQ(tries.Left(0, Start + 1h - 1ms), 0);
    EXPECT_EQ(tries.Left(0, Start + 1h + CodeTries::MachineRefill * 2), CodeTries::PerMachine);
}

TEST(CodeTries, KeepAFreshMachinesTriesWhileOthersHaveSpentTheOverallBurst)
{
    CodeTries tries;
    for (std::uint32_t machine = 0; machine < CodeTries::Overall; ++machine)
        tries.CountWrong(machine % 4, Start);
    EXPECT_FALSE(tries.MayWeigh(Start + CodeTries::OverallRefill - 1ms));
    EXPECT_TRUE(tries.MayWeigh(Start + CodeTries::OverallRefill));
    EXPECT_EQ(tries.Left(7, Start), CodeTries::PerMachine);
    EXPECT_EQ(tries.Left(1, Start), 0);
}

}  // namespace
}  // namespace cw
