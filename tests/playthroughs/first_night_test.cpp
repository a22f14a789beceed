#include "playthroughs/yard.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"

#include <array>
#include <optional>

namespace cw {
namespace {

/// Each gives other critters, other paths and other bites.
constexpr std::array Seeds{1u, 2u, 3u, 4u, 5u, 6u};
/// Where a new player puts the first wheel: by the build floor, on the meadow's side.
constexpr Vector3 Wheel{-7, 0, -8};
constexpr float FrameTime = 0.05f;
/// A new player's pace: turn, aim, click.
constexpr float SecondsBetweenShots = 0.6f;
constexpr int OneHitIn = 3;
constexpr float AboveTheHead = 1.5f;

constexpr std::string_view Bitten = "Critters are biting your critter wheel!";
constexpr std::string_view NearlyEaten = "Your critter wheel is nearly eaten! Hurry!";
constexpr std::string_view Eaten = "The critters ate your critter wheel.";

/// The balance of the first night, in seconds of its 60. Left alone, a wheel lasts two thirds of it whatever the seed,
/// and about three quarters on average: with more critters about and a weaker wheel, it went after 42-45 s.
constexpr float EatenNoSoonerThan = 40;
constexpr float EatenOnAverageNoSoonerThan = 45.5f;
/// Of its full health. A poor shot who guards it leaves the critters little more than half of it.
constexpr float GuardedKeepsAtLeast = 0.25f;

/// The first night of a yard with one wheel, from the moment it falls.
struct FirstNight {
    RunningGame game;
    YardPlayer yard{game};
    Ref<GameObject> wheel;
    float fullHealth = 0;
    float nightfall = 0;

    explicit FirstNight(unsigned seed)
    {
        game.options.seed = seed;
        yard.Start({.owned = {"wheel"}});
        wheel = yard.Place("wheel", Wheel);
        fullHealth = Health();
    }

    float Health() const { return wheel->GetComponent<Damageable>()->Health; }

    void Fall()
    {
        yard.FallNight();
        nightfall = Time::Now() - 0.3f;
    }

    float SecondsOfNight() const { return Time::Now() - nightfall; }
    bool HealthBarShows() const { return GameObject::Find("Critter wheel/Health") != nullptr; }
};

/// The biters first, then the nearest.
Ref<WanderingCreature> Biter()
{
    Ref<WanderingCreature> best;
    for (const Ref<WanderingCreature>& each : WorldRegistry::Instance()->Creatures) {
        if (!each || !each->IsHuntable())
            continue;
        const auto rank = [](const Ref<WanderingCreature>& critter) {
            return std::pair(!critter->IsEating(), Vector3::Distance(critter->transform->Position(), Wheel));
        };
        if (!best || rank(each) < rank(best))
            best = each;
    }
    return best;
}

TEST_F(Playthrough, FirstNightAPoorShotWhoGuardsALoneWheelKeepsIt)
{
    for (const unsigned seed : Seeds) {
        SCOPED_TRACE(Format("seed {}", seed));
        FirstNight night{seed};
        night.yard.GoTo(Wheel + Vector3{0, 0, -3});
        night.Fall();
        int shots = 0, hits = 0;
        float lowest = std::numeric_limits<float>::max();
        bool warned = false;
        const auto watch = [&] {
            warned |= night.yard.Sees(Bitten);
            if (night.wheel)
                lowest = std::min(lowest, night.Health());
            return !night.wheel;
        };
        while (DayNightCycle::IsNightNow() && night.wheel) {
            if (night.game.RunUntil(watch, SecondsBetweenShots, FrameTime))
                break;
            const auto critter = Biter();
            if (!critter || Vector3::Distance(critter->transform->Position(), Wheel) > 12)
                continue;
            const bool aimedWell = ++shots % OneHitIn == 0;
            const Vector3 body = critter->transform->Position() + Vector3::Up * 0.4f;
            night.yard.LookAt(aimedWell ? body : body + Vector3::Up * AboveTheHead);
            night.yard.Press(KeyCode::Mouse0);
            hits += GameObject::Find("Hit marker") ? 1 : 0;
            if (DayNightCycle::IsNightNow() && night.yard.Read("Ammo/Count").starts_with("0 "))
                night.yard.Press(KeyCode::R);
        }
        EXPECT_TRUE(night.wheel) << "eaten after " << night.SecondsOfNight() << " s";
        EXPECT_TRUE(warned);
        EXPECT_FALSE(night.yard.Shows(Eaten));
        EXPECT_GE(lowest, GuardedKeepsAtLeast * night.fullHealth) << shots << " shots, " << hits << " hits";
        EXPECT_THAT(night.game.errors, testing::IsEmpty());
    }
}

TEST_F(Playthrough, FirstNightALoneWheelLeftAloneIsEatenLateInTheNightAndSaysSo)
{
    float allEatenAfter = 0;
    for (const unsigned seed : Seeds) {
        SCOPED_TRACE(Format("seed {}", seed));
        FirstNight night{seed};
        night.yard.GoTo({8, 0, -20});
        EXPECT_FALSE(night.HealthBarShows());
        night.Fall();
        bool warned = false, barShowed = false;
        std::optional<float> healthWhenNearlyEaten;
        ASSERT_TRUE(night.game.RunUntil(
            [&] {
                warned |= night.yard.Sees(Bitten);
                barShowed |= night.HealthBarShows();
                if (!healthWhenNearlyEaten && night.wheel && night.yard.Sees(NearlyEaten))
                    healthWhenNearlyEaten = night.Health() / night.fullHealth;
                return !night.wheel;
            },
            DayNightCycle::Instance()->nightLength, FrameTime));
        const float eatenAfter = night.SecondsOfNight();
        night.game.Step();
        EXPECT_TRUE(night.yard.Sees(Eaten));
        EXPECT_TRUE(warned);
        EXPECT_TRUE(barShowed);
        // Told while the wheel still stands, and not before it is in real danger.
        EXPECT_THAT(healthWhenNearlyEaten, testing::Optional(testing::AllOf(testing::Gt(0), testing::Le(0.3f))));
        EXPECT_GE(eatenAfter, EatenNoSoonerThan);
        allEatenAfter += eatenAfter;
        EXPECT_THAT(night.game.errors, testing::IsEmpty());
    }
    EXPECT_GE(allEatenAfter / Seeds.size(), EatenOnAverageNoSoonerThan);
}

TEST_F(Playthrough, FirstNightThatEatsTheOnlyMachineSaysAtDawnWhatToDoNextUntilOneStandsAgain)
{
    constexpr std::string_view advice = "Buy another at the shop, and stay beside it at night to pop the critters.";
    // In the middle of the tutorial, and after it, when its panel had gone.
    for (const auto& [step, hint] : {std::pair{8, "Put a critter in a wheel"}, std::pair{9, ""}}) {
        SCOPED_TRACE(Format("hint step {}", step));
        RunningGame game;
        YardPlayer yard{game};
        yard.Start({.money = 30, .hintStep = step, .owned = {"wheel"}, .graphics = step == 8});
        const Ref<GameObject> wheel = yard.Place("wheel", Wheel);
        yard.GoTo({8, 0, -20});
        yard.FallNight();
        ASSERT_TRUE(game.RunUntil([&] { return !wheel; }, DayNightCycle::Instance()->nightLength, FrameTime));
        game.Step();
        EXPECT_FALSE(yard.Shows(advice));
        yard.AwaitDawn();
        EXPECT_TRUE(yard.Sees(advice));
        if (step == 8)
            yard.SaveFrame("advice_at_dawn");

        // It stays, over the shop too, until a machine stands again.
        yard.OpenShop();
        EXPECT_TRUE(yard.Sees(advice));
        yard.Click("Shop/Card/Close");
        yard.Buy("wheel");
        yard.CollectDelivery();
        EXPECT_TRUE(yard.Sees(advice));
        yard.Place("wheel", Wheel);
        game.Step();
        EXPECT_FALSE(yard.Shows(advice));
        if (*hint)
            EXPECT_TRUE(yard.Sees(hint));
        else
            EXPECT_FALSE(GameObject::Find("HUD/Hint panel"));
        EXPECT_THAT(game.errors, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace cw
