#include "playthroughs/yard.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

constexpr float WaitingFrame = 0.1f;

TEST_F(Playthrough, AlwaysDayChosenAtNightEndsTheNightWhenDueAndThenItStaysDay)
{
    YardPlayer yard{game};
    yard.Start({.graphics = true});
    const auto cycle = DayNightCycle::Instance();
    yard.FallNight();
    game.Run(10, WaitingFrame);
    const float nightLeft = cycle->nightLength - cycle->timer;

    yard.Press(KeyCode::Escape);
    yard.Click("Nights off");
    EXPECT_TRUE(yard.Sees("This night still runs out; from dawn on it stays day."));
    yard.SaveFrame("always_day_chosen_at_night");
    yard.Click("Resume");
    const float from = Time::Now();
    ASSERT_TRUE(game.RunUntil([&] { return cycle->IsDay(); }, nightLeft + 5, WaitingFrame)) << "the night goes on";
    EXPECT_NEAR(Time::Now() - from, nightLeft, 0.2f);

    EXPECT_FALSE(game.RunUntil(DayNightCycle::IsNightNow, cycle->dayLength + 10, WaitingFrame));
    yard.Press(KeyCode::Escape);
    EXPECT_FALSE(yard.Sees("This night still runs out"));
}

}  // namespace
}  // namespace cw
