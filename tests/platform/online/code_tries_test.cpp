#include "platform/online/code_tries.h"

#include "platform/online/join_code.h"
#include "platform/online/peer_link.h"

#include <cmath>
#include <gtest/gtest.h>

namespace cw {
namespace {

using namespace std::chrono_literals;
using Clock = CodeTries::Clock;

const Clock::time_point Start = Clock::time_point{} + 1000h;

/// Codes weighed when one is offered every millisecond, from however many machines, for that long.
int WeighEveryMillisecond(CodeTries& tries, Clock::time_point from, Clock::duration length)
{
    int weighed = 0;
    for (auto now = from; now < from + length; now += 1ms)
        while (tries.MayWeigh(now)) {
            tries.Spend(now);
            ++weighed;
        }
    return weighed;
}

TEST(CodeTries, WeighTheBurstAtOnceThenOneEachRefillAndNoMoreInAnHour)
{
    CodeTries tries;
    EXPECT_EQ(WeighEveryMillisecond(tries, Start, 1ms), CodeTries::Burst);
    EXPECT_FALSE(tries.MayWeigh(Start + CodeTries::Refill - 1ms));
    EXPECT_TRUE(tries.MayWeigh(Start + CodeTries::Refill));
    // The refill due on the hour itself falls outside it.
    CodeTries fresh;
    EXPECT_EQ(WeighEveryMillisecond(fresh, Start, 1h), CodeTries::MostPerHour - 1);
    // A host that has heard nothing for a while takes its full burst again.
    EXPECT_EQ(WeighEveryMillisecond(fresh, Start + 2h, 1ms), CodeTries::Burst);
}

TEST(CodeTries, KeepGuessingHopelessAndNoCodeWaitingLong)
{
    // Even odds of guessing take half the codes.
    const double hoursToEvenOdds = std::pow(32.0, JoinCode::Length) / 2 / CodeTries::MostPerHour;
    EXPECT_GT(hoursToEvenOdds / 24 / 365, 35'000);
    // A code waits behind those of every other place at most.
    const auto longestWait = (PeerLink::Places - 1 - CodeTries::Burst) * CodeTries::Refill;
    EXPECT_LE(longestWait, 1s);
}

}  // namespace
}  // namespace cw
