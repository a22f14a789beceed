/*
 * Plays through nightfall as a simulated player and checks what the player sees, what the critters
 * do and what outlives a restart. YardPlayer supplies the player's actions, the running game
 * advances time, and the timer of DayNightCycle tells the tests how far the day has gone. The
 * warning is due at dayLength minus warningLead, and the night at dayLength. The helpers look into
 * the scene anew at each call, so they can be used on both sides of a restart.
 */
#include "platform/rendering/light.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "playthroughs/yard.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"

#include <functional>
#include <optional>

namespace cw {
namespace {

// Tests the pointer before calling the given method through it, so empty entries in the registry
// count as not matching.
int CrittersThat(bool (WanderingCreature::*does)() const)
{
    const auto& critters = WorldRegistry::Instance()->Creatures;
    return static_cast<int>(std::ranges::count_if(critters, [&](const auto& each) { return each && (*each.*does)(); }));
}

// Judged by whether the light can be found in the scene, not by how bright it is.
bool LampsAreLit()
{
    return GameObject::Find("Lamps/Lamp/Light") != nullptr;
}

TEST_F(Playthrough, DuskBringsCrittersToBiteTheWheelsAndDawnSendsThemRunning)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel", "wheel", "wheel", "wheel"}});
    for (const float x : {-9.0f, -3.0f, 3.0f, 9.0f})
        yard.Place("wheel", {x, 0, -6});
    // Sums over the damageables present at the moment of the call, so a wheel that is gone lowers
    // the total just as a bitten one does.
    const auto totalHealth = [] {
        float total = 0;
        for (const Ref<Damageable>& each : FindObjectsOfType<Damageable>())
            total += each->Health;
        return total;
    };
    const float unharmed = totalHealth();

    ASSERT_TRUE(game.RunUntil([&] { return GameObject::Find("Night warning") != nullptr; }, 300, 0.1f));
    EXPECT_TRUE(yard.Sees("Night falls in a minute"));
    EXPECT_TRUE(yard.Sees("At nightfall tools are put away"));
    EXPECT_FALSE(DayNightCycle::IsNightNow());
    EXPECT_FALSE(LampsAreLit());
    // Compared exactly, since the warning alone must not cost any health.
    EXPECT_EQ(totalHealth(), unharmed);

    yard.FallNight();
    EXPECT_TRUE(LampsAreLit());
    yard.Restart();
    EXPECT_TRUE(LampsAreLit());
    // Three critters must be eating in the same frame; the second that follows gives their bites
    // time to lower the health.
    ASSERT_TRUE(game.RunUntil([] { return CrittersThat(&WanderingCreature::IsEating) >= 3; }, 40, 0.05f));
    game.Run(1);
    EXPECT_LT(totalHealth(), unharmed);

    yard.AwaitDawn();
    EXPECT_FALSE(LampsAreLit());
    EXPECT_EQ(CrittersThat(&WanderingCreature::IsEating), 0);
    EXPECT_GE(CrittersThat(&WanderingCreature::IsRunning), 10);

    // After the restart this list serves for its size alone. If 4 were left, 3 must come back: the
    // demolished one stays away and the others are restored.
    const auto left = FindObjectsOfType<Damageable>();
    ASSERT_FALSE(left.empty());
    yard.Demolish(left[0]->gameObject);
    yard.Restart();
    EXPECT_EQ(FindObjectsOfType<Damageable>().size(), left.size() - 1);
}

/// Where a widget of a screen canvas is, in the window's pixels.
Rect OnScreen(std::string_view widget)
{
    // Both lookups are dereferenced unchecked, so the widget must be in the scene when this is
    // called.
    const UiNode node = *UiNode::Of(*GameObject::Find(widget));
    return node.toSurface.Map(node.rect);
}

TEST_F(Playthrough, NightWarningOverTheShopsCardIsSeenAtEveryFrameUntilNightFalls)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .hintStep = 8, .graphics = true});
    const auto cycle = DayNightCycle::Instance();
    const float warningAt = cycle->dayLength - cycle->warningLead;
    // Stops five seconds short of the warning, which leaves time to open the shop first and have
    // the warning appear over it.
    ASSERT_TRUE(game.RunUntil([&] { return cycle->timer >= warningAt - 5; }, warningAt, 0.1f));
    yard.OpenShop();
    // The card keeps clear of the warning's place; moved there, it shows which of the two is drawn over the other.
    GameObject::Find("Shop/Card")->GetComponent<RectTransform>()->anchoredPosition = {110, 200};
    ASSERT_TRUE(yard.Sees("Critter wheel"));
    ASSERT_TRUE(game.RunUntil([&] { return yard.Sees("Night falls in a minute!"); }, 10, 0.1f));
    ASSERT_LT(cycle->timer, warningAt + 0.2f);
    // The countdown that follows shares the warning's top right corner, and is smaller.
    const Rect card = OnScreen("Shop/Card"), warning = OnScreen("Night warning/Banner");
    // Two opposite corners inside the card put the whole banner inside it. Without that overlap,
    // seeing the warning would say nothing about which is drawn on top.
    ASSERT_TRUE(card.Contains(warning.Min()) && card.Contains(warning.Max()));
    yard.SaveFrame("night_warning_over_the_shop");
    EXPECT_TRUE(yard.Sees("At nightfall tools are put away"));

    // The card gives way to a line that counts down, which a player still in the shop, or closing it, finds.
    int unseen = 0;
    // Counts the frames without a countdown until the timer is reached. Nightfall is tested first
    // and ends the wait, so the frame in which the text rightly goes is not counted. A failed
    // assertion in here leaves the lambda, not the test.
    const auto watchUntil = [&](float timer) {
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (!cycle->IsDay())
                    return true;
                unseen += yard.Sees("Night falls in") ? 0 : 1;
                return cycle->timer >= timer;
            },
            cycle->warningLead + 1, 0.1f));
    };
    // With the warning a minute ahead of night, 15 seconds later the countdown must read 60 - 15 =
    // 45.
    watchUntil(warningAt + 15);
    EXPECT_TRUE(yard.Sees("Night falls in 0:45"));
    yard.SaveFrame("night_countdown_over_the_shop");
    yard.Press(KeyCode::Escape);
    EXPECT_FALSE(yard.Shows("Critter wheel"));
    watchUntil(warningAt + 25);
    yard.SaveFrame("night_countdown");
    watchUntil(cycle->dayLength);
    EXPECT_EQ(unseen, 0);
    EXPECT_TRUE(DayNightCycle::IsNightNow());
    // One more frame is allowed before the countdown has to be gone.
    game.Step();
    EXPECT_FALSE(yard.Shows("Night falls in"));
}

TEST_F(Playthrough, DuskContinuedBeforeOrAfterItsWarningGoesOnWhereItWasAndWarnsOnce)
{
    YardPlayer yard{game};
    yard.Start();
    // Looked up at each use instead of being held, so that lines after a quit read the instance of
    // the continued game.
    const auto cycle = [] { return DayNightCycle::Instance(); };
    const float warningAt = cycle()->dayLength - cycle()->warningLead;
    // Plays 11 seconds past the given time before quitting, then accepts a restored timer that is
    // up to a second off.
    const auto continueAt = [&](float saved) {
        EXPECT_TRUE(game.RunUntil([&] { return cycle()->timer >= saved; }, cycle()->dayLength, 0.1f));
        game.Run(11, 0.1f);
        const float timer = cycle()->timer;
        yard.QuitAndContinue();
        EXPECT_TRUE(cycle()->IsDay());
        EXPECT_NEAR(cycle()->timer, timer, 1);
    };
    // Gives nothing when the limit runs out, so the matchers below fail instead of comparing a
    // time that was cut short.
    const auto secondsTill = [&](const std::function<bool()>& done) {
        const float from = Time::Now();
        return game.RunUntil(done, cycle()->dayLength, 0.1f) ? std::optional(Time::Now() - from) : std::nullopt;
    };
    const auto warns = [&] { return yard.Sees("Night falls in a minute"); };

    // Continued long before the warning, it comes when it was due.
    continueAt(warningAt / 2);
    const float warningLeft = warningAt - cycle()->timer;
    ASSERT_GT(warningLeft, 60);
    EXPECT_THAT(secondsTill(warns), testing::Optional(testing::FloatNear(warningLeft, 0.2f)));

    // Continued after it, the day shows no second one before night falls when it was due, only the countdown.
    continueAt(warningAt + 20);
    EXPECT_TRUE(yard.Sees("Night falls in 0:"));
    // Taken from the restored timer, so the second that continuing may lose or gain does not count
    // against the 0.2 seconds allowed below.
    const float dayLeft = cycle()->dayLength - cycle()->timer;
    bool warnedAgain = false;
    EXPECT_THAT(secondsTill([&] {
                    // Accumulates over the frames, so a warning that shows briefly is still noted
                    // at nightfall. The countdown does not match, as its text goes on with digits.
                    warnedAgain |= warns();
                    return DayNightCycle::IsNightNow();
                }),
                testing::Optional(testing::FloatNear(dayLeft, 0.2f)));
    EXPECT_FALSE(warnedAgain);
}

/// Which of the two choices of the switch for nights is marked. Empty when neither or both.
std::string MarkedNightChoice()
{
    const bool on = GameObject::Find("Nights on/Mark") != nullptr;
    const bool off = GameObject::Find("Nights off/Mark") != nullptr;
    return on == off ? "" : on ? "Nights on" : "Nights off";
}

TEST_F(Playthrough, DuskNeverComesWhileTheSettingsSayAlwaysDayAndThatChoiceIsKept)
{
    YardPlayer yard{game};
    yard.Start();
    const float dayLength = DayNightCycle::Instance()->dayLength;
    yard.Press(KeyCode::Escape);
    EXPECT_EQ(MarkedNightChoice(), "Nights on");
    yard.Click("Nights off");
    EXPECT_EQ(MarkedNightChoice(), "Nights off");
    yard.Click("Resume");
    // Running out of time is the success here: ten seconds more than a whole day pass without a
    // night.
    EXPECT_FALSE(game.RunUntil(DayNightCycle::IsNightNow, dayLength + 10, 0.1f));
    EXPECT_FALSE(GameObject::Find("Night warning"));

    yard.Restart();
    EXPECT_TRUE(DayNightCycle::Instance()->IsDisabled());
    const float timer = DayNightCycle::Instance()->timer;
    game.Run(30, 0.1f);
    // Exact equality shows that the clock stands still while nights are off, not that it runs
    // slowly.
    EXPECT_EQ(DayNightCycle::Instance()->timer, timer);
    yard.Press(KeyCode::Escape);
    EXPECT_EQ(MarkedNightChoice(), "Nights off");
    yard.Click("Nights on");
    EXPECT_EQ(MarkedNightChoice(), "Nights on");
    yard.Click("Resume");
    yard.FallNight();
    EXPECT_TRUE(LampsAreLit());
}

TEST_F(Playthrough, NightWarningCountsDownOnlyWhileNightsAreSwitchedOn)
{
    YardPlayer yard{game};
    yard.Start();
    const auto cycle = [] { return DayNightCycle::Instance(); };
    // Has to start in play with no menu open, because the first key press is what opens the
    // settings.
    const auto choose = [&](std::string_view choice) {
        yard.Press(KeyCode::Escape);
        yard.Click(choice);
        yard.Click("Resume");
    };
    const float warningAt = cycle()->dayLength - cycle()->warningLead;
    ASSERT_TRUE(game.RunUntil([&] { return cycle()->timer >= warningAt + 20; }, warningAt + 30, 0.1f));
    ASSERT_TRUE(yard.Sees("Night falls in 0:40"));

    // A countdown that stands still would promise a night that never comes.
    choose("Nights off");
    game.Run(30, 0.1f);
    EXPECT_FALSE(yard.Shows("Night falls in"));
    yard.QuitAndContinue();
    game.Run(1, 0.1f);
    EXPECT_FALSE(yard.Shows("Night falls in"));

    // Switched on again, the same day counts down from where it stood, with no second card.
    choose("Nights on");
    // The prefix accepts 0:40 to 0:49. Had the 31 seconds played with nights off been counted,
    // about 0:09 would be left.
    EXPECT_TRUE(yard.Sees("Night falls in 0:4"));
    EXPECT_FALSE(yard.Shows("Night falls in a minute"));
    const float dayLeft = cycle()->dayLength - cycle()->timer;
    const float from = Time::Now();
    ASSERT_TRUE(game.RunUntil(DayNightCycle::IsNightNow, dayLeft + 5, 0.1f));
    EXPECT_NEAR(Time::Now() - from, dayLeft, 0.2f);
}

}  // namespace
}  // namespace cw
