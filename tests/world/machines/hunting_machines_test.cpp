/*
 * Plays out hunts in a simulated game and checks which critter a machine picks, what it does when
 * that critter vanishes, and what it remembers after a restart. The fixture lays the ground, sky
 * and upgrades, and its helpers then add motionless critters and machines. Game time moves when a
 * test calls Step, Run or RunUntil, so the order of adding, waiting and checking is part of every
 * scenario. A Ref turns false once its object is gone, which is how the tests see that a critter
 * was caught or killed.
 */
#include "economy/achievements/activity_counter.h"
#include "economy/upgrades/upgrade_manager.h"
#include "platform/assets/resources.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/player_prefs.h"
#include "support/game_test.h"
#include "world/creatures/wandering_creature.h"
#include "world/daynight/day_night_cycle.h"
#include "world/machines/auto_turret.h"
#include "world/machines/carrier_follower.h"
#include "world/machines/collector_drone.h"
#include "world/machines/creature_catcher.h"
#include "world/machines/loadable_station.h"
#include "world/machines/timed_producer.h"

namespace cw {
namespace {

class HuntingMachines : public GameTest {
protected:
    void SetUp() override { AddGround(); }

    void AddGround()
    {
        // The ground is 1 thick and centred at -0.5, so its top lies at y = 0, where the critters
        // stand. It reaches 30 from the origin along x and z, and the carrier test relies on that
        // edge.
        game.Add(R"(
- {name: Ground, layer: Ground, position: [0, -0.5, 0], scale: [60, 1, 60], boxCollider: {}}
- {name: Habitat, prefab: world/habitat}
- {name: Sky, prefab: world/day_night}
- {name: Upgrades, components: {UpgradeManager: {definitions: [drone, turret]}, ActivityCounter: {}}})");
    }

    /// One that stands still, and is registered when this returns.
    Ref<WanderingCreature> AddCritter(float x, float z = 0, const std::string& fields = "")
    {
        // With both speeds at 0 the critter keeps its position, so distances stay exact. The text
        // in `fields` lands inside the component's braces and can set further values, such as its
        // health.
        const auto critter = game.Add<WanderingCreature>(
            Format("- {{name: Critter, prefab: creatures/critter, position: [{}, 0, {}], components: "
                   "{{WanderingCreature: {{minSpeed: 0, maxSpeed: 0, {}}}}}}}",
                   x, z, fields));
        // The whole game advances here, so a machine that is already placed has 0.2 s to act on
        // the critter before the caller gets it.
        game.Run(0.2f);
        return critter;
    }

    template <class T>
    Ref<T> AddMachine(std::string_view prefab, std::string_view components = "")
    {
        return game.Add<T>(Format("- {{prefab: machines/{}, components: {{{}}}}}", prefab, components));
    }

    // Range and hook speed are fixed here so that the tests can work out where the hook must be.
    // The name matters too: the stored flag is keyed by it, as in "catcher.Winner.holding".
    Ref<CreatureCatcher> AddBareCatcher(std::string_view name)
    {
        return game.Add<CreatureCatcher>(
            Format("- {{name: {}, children: [{{name: Hook}}], components: {{CreatureCatcher: {{range: 6, hookSpeed: 4, "
                   "hook: Hook, hookAnchor: .}}}}}}",
                   name));
    }

    static void UpgradeTwice(const char* name)
    {
        for (int level = 0; level < 2; ++level)
            UpgradeManager::Instance()->ApplyUpgrade(Resources::Load<UpgradeDefinition>(name));
    }
};

// A claim set by hand stands in for another hunter. The drone must stay in FlyToCreature without a
// target, even after a relaunch, and then take the first unclaimed critter.
TEST_F(HuntingMachines, DroneLeavesClaimedCrittersAloneAndWaitsAtHomeWithItsCatch)
{
    const auto claimed = AddCritter(5);
    claimed->Claimed = true;
    const auto drone = AddMachine<CollectorDrone>("drone");
    game.Run(5);
    EXPECT_EQ(drone->state, DroneState::FlyToCreature);
    drone->Relaunch();
    EXPECT_EQ(drone->state, DroneState::FlyToCreature);

    const auto first = AddCritter(-12);
    ASSERT_TRUE(game.RunUntil([&] { return drone->IsDelivered(); }, 15));
    EXPECT_FALSE(first);
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(GameObject::Find("Poof"));
    // Home is the origin at a height of 1.3, and the drone has to be back there with its catch.
    EXPECT_THAT(drone->transform->Position(), IsNear(Vector3{0, 1.3f, 0}, 0.1f));

    const auto second = AddCritter(8);
    // Ten seconds next to a free critter must not tempt a drone whose catch has not been
    // collected.
    game.Run(10);
    EXPECT_FALSE(second->Claimed);
}

TEST_F(HuntingMachines, DroneClimbsAwayEmptyFromACritterThatEscapesOrIsTakenFirst)
{
    const auto runner = AddCritter(10);
    const auto drone = AddMachine<CollectorDrone>("drone");
    ASSERT_TRUE(game.RunUntil([&] { return drone->state == DroneState::Descend; }, 10));
    // Moving the critter from x = 10 to x = 20 during the descent puts it out of reach, and one
    // step is enough for the drone to give up.
    runner->transform->SetPosition({20, 0, 0});
    game.Step();
    EXPECT_EQ(drone->state, DroneState::HoverToPoint);
    // The claim is not handed back, so the drone will not choose the runner again and the critter
    // added next is its one free target.
    EXPECT_TRUE(runner->Claimed);

    const auto stolen = AddCritter(4);
    ASSERT_TRUE(game.RunUntil([&] { return drone->state == DroneState::PickUp; }, 10));
    // The critter goes in the middle of the pick-up, so the drone must notice that nothing is left
    // to carry.
    stolen->Take();
    game.Step();
    EXPECT_FALSE(drone->carrying);
}

TEST_F(HuntingMachines, UpgradesSpeedUpMachinesThatAreAlreadyPlaced)
{
    const auto drone = game.Add<CollectorDrone>("- {name: Drone, components: {CollectorDrone: {upgrade: drone}}}");
    const auto turret = game.Add<AutoTurret>("- {name: Turret, components: {AutoTurret: {upgrade: turret}}}");
    // Both machines have to be running before the upgrades are applied, otherwise this would
    // merely show that new machines start out upgraded.
    game.Step();
    UpgradeTwice("drone");
    UpgradeTwice("turret");
    const float before = drone->transform->Position().y;
    game.Step(60);
    EXPECT_NEAR(drone->transform->Position().y - before, 6, 0.01f);
    // Two levels divide the interval of 0.1 by 1.3, which gives about 0.077.
    EXPECT_NEAR(turret->EffectiveInterval(), 0.1f / 1.3f, 1e-5f);
}

// The catcher stands at the origin with a range of 6, so the critter at 6.5 is out of reach while
// those at 4 and -4 are equally near.
TEST_F(HuntingMachines, CatcherHooksTheLaterOfTwoEquallyNearAndTurnsToTheNextWhenThatDies)
{
    const auto outOfRange = AddCritter(6.5f);
    const auto earlier = AddCritter(4);
    const auto later = AddCritter(-4);
    const auto catcher = AddBareCatcher("Catcher");
    game.Run(0.5f);
    // Half a second at speed 4 carries the hook 2 units, and the negative sign shows that it went
    // for the critter added last.
    EXPECT_NEAR(catcher->hook->Position().x, -2, 0.15f);

    // The target dies while the hook is under way, so the catcher has to switch to the other
    // critter without being reset.
    later->TakeDamage(100);
    ASSERT_TRUE(game.RunUntil([&] { return catcher->Holding(); }, 3));
    EXPECT_FALSE(earlier);
    catcher->Release();
    game.Run(3);
    EXPECT_TRUE(outOfRange);
    EXPECT_TRUE(catcher->armed);
}

// Both catchers stand on the same spot with a single critter in range, so one of them must come
// away empty.
TEST_F(HuntingMachines, TwoCatchersShareNoCritterAndEachRemembersItsOwnByItsPath)
{
    AddCritter(4);
    const auto winner = AddBareCatcher("Winner");
    const auto loser = AddBareCatcher("Loser");
    game.Run(3);
    EXPECT_TRUE(winner->Holding());
    EXPECT_FALSE(loser->Holding());

    // With the key deleted, a second of play would bring it back if the flag were written in every
    // frame. SaveFlag then restores it for the restart below.
    winner->DeleteFlag();
    game.Run(1);
    EXPECT_FALSE(PlayerPrefs::HasKey("catcher.Winner.holding")) << "it is stored when it changes, not in every frame";
    winner->SaveFlag();
    EXPECT_TRUE(PlayerPrefs::HasKey("catcher.Winner.holding"));

    game.Restart();
    // The catchers return in the opposite order, so a flag tied to the order of creation would end
    // up with the wrong one.
    const auto loserAgain = AddBareCatcher("Loser");
    const auto winnerAgain = AddBareCatcher("Winner");
    game.Step();
    EXPECT_TRUE(winnerAgain->Holding());
    EXPECT_FALSE(winnerAgain->armed);
    EXPECT_TRUE(loserAgain->armed);
}

TEST_F(HuntingMachines, CatcherKeepsACritterItIsReelingInWhenTheGameEndsBeforeTheHookIsBack)
{
    const auto critter = AddCritter(4);
    const auto catcher = AddBareCatcher("Catcher");
    ASSERT_TRUE(game.RunUntil([&] { return !critter; }, 3));
    // The hook needs about a second for the 4 units back, so after 0.2 s the critter is gone but
    // not yet held. The catch must already be stored at this point.
    game.Run(0.2f);
    ASSERT_FALSE(catcher->armed);
    ASSERT_FALSE(catcher->Holding()) << "the hook is still on its way back";

    game.Restart();
    const auto again = AddBareCatcher("Catcher");
    game.Step();
    EXPECT_TRUE(again->Holding());
    EXPECT_FALSE(again->armed);
}

TEST_F(HuntingMachines, HunterSetsOutAgainAfterAFruitlessHuntButNotWhileItsCatchWaits)
{
    const auto station = AddMachine<LoadableStation>("hunter");
    station->Load();
    // The hunter spends six seconds without any prey, so it must still react to a critter that
    // turns up late.
    game.Run(6);
    const auto lost = AddCritter(25, 25);
    ASSERT_TRUE(game.RunUntil([&] { return lost->Claimed; }, 5));
    lost->Take();

    const auto caught = AddCritter(-10, -10);
    ASSERT_TRUE(game.RunUntil([&] { return station->ready; }, 20));
    EXPECT_FALSE(caught);
    const auto next = AddCritter(10, -10);
    game.Run(12);
    EXPECT_TRUE(station->ready && station->content->ActiveSelf());
    EXPECT_FALSE(next->Claimed);
    station->TakeContent();
    // No step lies between these two lines, so TakeContent itself has to send the hunter out and
    // claim the next critter.
    EXPECT_TRUE(next->Claimed);
}

TEST_F(HuntingMachines, CarrierMovesOntoTheNearestGroundOrSaysThatThereIsNone)
{
    // The ground ends at x = 30. A carrier at 40 is close enough to be moved to that edge, while
    // one at 90 is not and has its agent switched off.
    const auto near = game.Add<CarrierFollower>("- {prefab: machines/carrier, position: [40, 0, 0]}");
    const auto far = game.Add<CarrierFollower>("- {prefab: machines/carrier, position: [90, 0, 0]}");
    game.Run(0.5f);
    EXPECT_TRUE(near->agent->IsOnNavMesh());
    EXPECT_NEAR(near->transform->Position().x, 30, 1);
    EXPECT_FALSE(far->agent->Enabled());
    // The list must hold exactly one error, so the carrier that found ground may not report any.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no walkable ground")));
}

TEST_F(HuntingMachines, ProducerIsReadyAfterAMinuteOrAtOnceForACritterButEatsNoneWhileReady)
{
    const auto producer = AddMachine<TimedProducer>("timed_producer");
    game.Run(59, 0.1f);
    EXPECT_FALSE(producer->IsReady());
    // This brings the total to 60.2 s, just past the minute.
    game.Run(1.2f, 0.1f);
    EXPECT_TRUE(producer->IsReady());
    // AddCritter runs the game for 0.2 s, so a critter that is still there afterwards was left
    // alone. On the same spot after the reset, that short time is enough for it to be eaten.
    EXPECT_TRUE(AddCritter(-0.25f, -1.3f));

    producer->ResetProducer();
    EXPECT_FALSE(AddCritter(-0.25f, -1.3f));
    EXPECT_TRUE(producer->IsReady() && producer->readyVisual->ActiveSelf());
}

// The flag feeds useOverlap, so both settings must pass the same checks.
class Turret : public HuntingMachines, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(ByOverlap, Turret, testing::Bool());

// The protected critter at 3 is closest and must be passed over, which leaves the one at 5 before
// the one at 8. The one at 10.2 lies beyond the range.
TEST_P(Turret, ShootsTheNearestUnprotectedCritterInRangeAtNightAndCountsEachKillOnce)
{
    const auto outOfRange = AddCritter(10.2f);
    const auto tough = AddCritter(0, 8, "Health: 250");
    const auto nearest = AddCritter(-5);
    const auto guarded = AddCritter(3, 0, "isProtected: true");
    AddMachine<AutoTurret>("turret", Format("AutoTurret: {{useOverlap: {}}}", GetParam()));
    // Three seconds pass before night is set, and nothing may be shot in them.
    game.Run(3);
    ASSERT_TRUE(nearest);

    DayNightCycle::Instance()->Phase = DayNightPhase::Night;
    ASSERT_TRUE(game.RunUntil([&] { return !nearest; }, 2));
    EXPECT_EQ(tough->Health, 250);
    EXPECT_TRUE(GameObject::Find("Dazed critter"));
    game.Step(3);
    // The shot must fly towards negative x, where the nearest critter stood. One aimed at the
    // tough critter would travel along z.
    EXPECT_LT(GameObject::Find("Turret shot")->GetComponent<Rigidbody>()->LinearVelocity().x, -30);

    // The tough critter has lost 200 of its 250 health but lives, so the count must still be 1.
    // Hits that do not kill add nothing.
    ASSERT_TRUE(game.RunUntil([&] { return tough->Health == 50; }, 3));
    EXPECT_EQ(ActivityCounter::Instance()->Count(), 1);
    game.Run(4);
    EXPECT_FALSE(tough);
    EXPECT_EQ(ActivityCounter::Instance()->Count(), 2);
    EXPECT_TRUE(outOfRange && guarded);
    EXPECT_FALSE(GameObject::Find("Turret shot"));
}

}  // namespace
}  // namespace cw
