/*
 * Measures what the player gets out of upgrades and out of kindness to critters, in a running
 * yard. The first test pairs each upgrade's name with a function that returns its effect as a
 * number, buys the upgrade until no more can be bought, and compares the number before and after.
 * The second frees a caught critter and looks for the achievement.
 */
#include "economy/income/payout_console.h"
#include "economy/upgrades/upgrade_manager.h"
#include "economy/upgrades/upgrade_scaled_timer.h"
#include "platform/online/achievement_service.h"
#include "player/controller/sprint_stamina.h"
#include "playthroughs/yard.h"
#include "support/factory_builder.h"
#include "world/creatures/creature_spawner.h"
#include "world/machines/auto_turret.h"
#include "world/machines/collector_drone.h"

namespace cw {
namespace {

TEST_F(Playthrough, RewardsEachOfTheSixUpgradesImprovesSomethingInTheYard)
{
    YardPlayer yard{game};
    yard.Start();
    const auto turret = FactoryBuilder::Place("turret", {-4, 0, 0})->GetComponent<AutoTurret>();
    const auto nest = FactoryBuilder::Place("nest", {4, 0, 0})->GetComponent<CreatureSpawner>();
    const auto trap = GameObject::Find("/Box trap")->GetComponent<UpgradeScaledTimer>();
    game.Step(2);

    // Each reading places a new dock and destroys it again, so both drones climb for the same half
    // second from the same start.
    const auto climbOfANewDrone = [&] {
        const auto dock = FactoryBuilder::Place("drone", {0, 0, 4});
        game.Run(0.5f);
        const float height = dock->GetComponentInChildren<CollectorDrone>()->body->Position().y;
        Destroy(dock);
        return height;
    };
    const auto leastPayout = [&] {
        const auto console = FindObjectOfType<PayoutConsole>();
        const float before = yard.Money();
        // With both bounds equal the payout has no range to vary in, so a change between two
        // readings comes from the upgrade.
        console->maxPayout = console->minPayout;
        console->Payout();
        return yard.Money() - before;
    };
    // Every number here must rise as its upgrade gets better, so intervals and durations are
    // inverted: an interval that falls from 2 to 1.6 reads 0.5 and then 0.625, a gain of 25
    // percent.
    const std::map<std::string, std::function<float()>> merits = {
        {"drone", climbOfANewDrone},
        {"spawner", [&] { return 1 / nest->EffectiveInterval(); }},
        {"turret", [&] { return 1 / turret->EffectiveInterval(); }},
        {"sprint", [] { return SprintStamina::Instance()->RunSpeed; }},
        {"payout", leastPayout},
        {"timer", [&] { return 1 / trap->duration; }},
    };

    const auto upgrades = UpgradeManager::Instance();
    // A new upgrade without an entry in the map fails here, and one with an unknown name makes
    // at() throw.
    ASSERT_EQ(upgrades->GetAll().size(), merits.size());
    for (const auto& upgrade : upgrades->GetAll()) {
        const auto& merit = merits.at(upgrade->Name());
        const float before = merit();
        // The 15 percent is asked of all levels together, not of each one.
        while (upgrades->CanUpgrade(upgrade->id))
            upgrades->ApplyUpgrade(upgrade);
        EXPECT_GT(merit(), before * 1.15f) << upgrade->id;
    }
}

TEST_F(Playthrough, RewardsSettingACritterFreeEarnsAnAchievement)
{
    YardPlayer yard{game};
    yard.Start();
    yard.CatchCritter();
    yard.Use("/Hollow log");
    EXPECT_TRUE(AchievementService::Get().HasAchievement("Soft touch"));
}

}  // namespace
}  // namespace cw
