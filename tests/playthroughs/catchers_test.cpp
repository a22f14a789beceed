/*
 * Plays through the machines that catch, carry and breed critters: a test starts a yard with given
 * belongings, places machines, runs the game until a machine's own state shows that it is done,
 * and collects the result by hand. Five of the tests restart the game on the way and then look
 * their machines up again, because references taken earlier belong to the yard before the restart.
 * The two carrier tests share their opening through CarrierGivenACritter, which builds on
 * AwaitTheCarrier.
 */
#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/assets/resources.h"
#include "playthroughs/yard.h"
#include "world/creatures/wandering_creature.h"
#include "world/machines/carrier_follower.h"
#include "world/machines/collector_drone.h"
#include "world/machines/creature_catcher.h"
#include "world/machines/item_stack_producer.h"
#include "world/machines/loadable_station.h"
#include "world/machines/timed_producer.h"

namespace cw {
namespace {

using testing::HasSubstr;

constexpr Vector3 BuildFloor{0, 0, -8};
constexpr Vector3 Meadow{-22, 0, -14};
// Long waits are run in these coarser frames to keep them short: 90 seconds take 1800 frames at
// 0.05 each.
constexpr float WaitingFrame = 0.05f;

/// The yard's carrier once it has caught up with the player and settled beside it; null if it never does.
Ref<CarrierFollower> AwaitTheCarrier(RunningGame& game, YardPlayer& yard)
{
    const Ref<CarrierFollower> carrier = FindObjectOfType<CarrierFollower>();
    const auto caughtUp = [&] { return Vector3::Distance(carrier->transform->Position(), yard.Position()) < 3; };
    // The null check has to come first, since caughtUp goes through the carrier without looking. A
    // carrier that is still 3 or more away after 20 seconds counts as missing too.
    if (!carrier || !game.RunUntil(caughtUp, 20))
        return nullptr;
    game.Run(1);
    return carrier;
}

/// A carrier placed on the build floor, which has followed the player and been handed a critter.
Ref<CarrierFollower> CarrierGivenACritter(RunningGame& game, YardPlayer& yard)
{
    yard.Start({.owned = {"carrier"}});
    yard.Place("carrier", BuildFloor);
    // The critter is caught before the carrier is used, because using it hands over what the
    // player holds.
    yard.CatchCritter();
    const Ref<CarrierFollower> carrier = AwaitTheCarrier(game, yard);
    if (carrier)
        yard.Use(carrier->gameObject);
    // A fatal assertion cannot be used in a function that returns a value, so a missing carrier is
    // passed on as null and each caller asserts it.
    return carrier;
}

TEST_F(Playthrough, CatchersDroneIsBoughtAndFetchesCritterAfterCritter)
{
    YardPlayer yard{game};
    yard.Start({.money = 120, .unlocked = {"drone"}});
    const auto dock = yard.BuyAndPlace("drone", BuildFloor);
    const auto drone = dock->GetComponentInChildren<CollectorDrone>();
    // With the drone still out, using the dock gives nothing but the prompt.
    yard.Use(dock);
    EXPECT_THAT(yard.Prompt(), HasSubstr("out hunting"));
    EXPECT_FALSE(Hands::AreFull());

    ASSERT_TRUE(game.RunUntil([&] { return drone->IsDelivered(); }, 60, WaitingFrame));
    yard.Use(dock);
    EXPECT_TRUE(Hands::AreFull());

    // The first critter is still in the player's hands, so this second delivery meets full hands.
    // The dock must then refuse and keep the critter: IsDelivered stays true after the use.
    ASSERT_TRUE(game.RunUntil([&] { return drone->IsDelivered(); }, 60, WaitingFrame));
    yard.Use(dock);
    EXPECT_THAT(yard.Prompt(), HasSubstr("hands are full"));
    EXPECT_TRUE(drone->IsDelivered());
}

TEST_F(Playthrough, CatchersCatcherKeepsItsOwnCatchAcrossARestart)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"catcher", "catcher"}});
    // This catcher is expected to stay empty, so that the restart has one full and one empty
    // machine to tell apart.
    yard.Place("catcher", {8, 0, 8});
    const auto hooking = yard.Place("catcher", Meadow)->GetComponent<CreatureCatcher>();
    ASSERT_TRUE(game.RunUntil([&] { return hooking->Holding(); }, 90, WaitingFrame));

    yard.Restart();
    const auto catchers = FindObjectsOfType<CreatureCatcher>();
    // The indices below follow the order of placing: 0 stands at {8, 0, 8} and 1 in the meadow. A
    // catch restored to the wrong machine would fail both of the next checks.
    ASSERT_EQ(catchers.size(), 2u);
    EXPECT_FALSE(catchers[0]->Holding());
    ASSERT_TRUE(catchers[1]->Holding());
    yard.Use(catchers[1]->gameObject);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_FALSE(catchers[1]->Holding());
}

TEST_F(Playthrough, CatchersHunterIsTrainedOnceAndBringsCrittersHome)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"hunter"}});
    const auto lodge = yard.Place("hunter", BuildFloor);
    yard.CatchCritter();
    // The lodge takes the critter as its training. No other is handed over in this test, so each
    // catch after the restart shows that the training was kept.
    yard.Use(lodge);
    EXPECT_FALSE(Hands::AreFull());

    yard.Restart();
    const auto station = FindObjectOfType<LoadableStation>();
    ASSERT_TRUE(game.RunUntil([&] { return station->ready; }, 90, WaitingFrame));
    yard.Use(station->gameObject);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_FALSE(station->content->ActiveSelf());
    // Ready a second time, although the player has given nothing since the first catch was taken.
    EXPECT_TRUE(game.RunUntil([&] { return station->ready; }, 90, WaitingFrame));
}

TEST_F(Playthrough, CatchersCarrierFollowsAndGivesBackWhatItWasGiven)
{
    YardPlayer yard{game};
    auto carrier = CarrierGivenACritter(game, yard);
    ASSERT_TRUE(carrier);
    EXPECT_FALSE(Hands::AreFull());
    EXPECT_EQ(carrier->Count(), 1);

    yard.Restart();
    carrier = AwaitTheCarrier(game, yard);
    ASSERT_TRUE(carrier);
    // The carrier must not only remember its load but show it: the first visual belongs to the one
    // critter it was given.
    EXPECT_TRUE(carrier->itemVisuals[0]->ActiveSelf());
    // Using the head gives the critter back. The next test gets it back by the key instead, aiming
    // at the side.
    yard.Use(carrier->transform->Find("Head")->gameObject);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_TRUE(carrier->IsEmpty());
}

TEST_F(Playthrough, CatchersCarrierGivesOneBackByTheKeyThatTheControlsBound)
{
    YardPlayer yard{game};
    auto carrier = CarrierGivenACritter(game, yard);
    ASSERT_TRUE(carrier);
    ASSERT_EQ(carrier->Count(), 1);

    yard.Press(KeyCode::F1);
    yard.Click("Open controls");
    yard.Click("Withdraw/Key");
    // Clicking the key's field makes it wait for a key, so this press is taken as the new binding
    // for withdrawing.
    yard.Press(KeyCode::T);
    yard.Click("Continue");
    game.Run(0.3f);
    carrier = AwaitTheCarrier(game, yard);
    ASSERT_TRUE(carrier);
    // Low on its side, under the head, which has a prompt of its own.
    yard.LookAt(carrier->transform->TransformPoint({0, 0.3f, 0.3f}));
    // The old key is tried while the carrier is still loaded; had it been emptied already, empty
    // hands would prove nothing.
    yard.Press(KeyCode::R);
    EXPECT_THAT(yard.Prompt(), HasSubstr("Take one off (T)"));
    EXPECT_FALSE(Hands::AreFull()) << "the old key still takes one off";
    yard.Press(KeyCode::T);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_TRUE(carrier->IsEmpty());
}

TEST_F(Playthrough, CatchersModuleStillWorksItsOwnMachineAfterARestart)
{
    YardPlayer yard{game};
    yard.Start({.money = 80, .owned = {"timed_producer", "timed_producer"}});
    yard.Buy("module");
    yard.CollectDelivery();
    yard.Place("timed_producer", {8, 0, 0});
    const auto automated = yard.Place("timed_producer", {4, 0, 0});
    yard.ChooseFromCollection("module");
    EXPECT_TRUE(yard.Sees("blue socket"));
    // The module goes onto the second producer, by way of its heater switch.
    yard.LookAt(automated->transform->Find("Heater switch")->Position());
    yard.Press(KeyCode::Mouse0);
    // Fitting the module uses it up: it leaves the collection and the hands return to the home
    // view.
    EXPECT_FALSE(CollectionDisplay::Has(Resources::Load<ItemDefinition>("module")));
    EXPECT_TRUE(PlayerInteractionController::Instance()->IsHomeViewActive());

    yard.Restart();
    const auto producers = FindObjectsOfType<TimedProducer>();
    ASSERT_EQ(producers.size(), 2u);
    game.Run(23, WaitingFrame);
    // Both producers had the same 23 seconds, but only the one with the module started by itself.
    // A module restored to the wrong machine would swap these two results.
    EXPECT_FALSE(producers[0]->IsReady());
    ASSERT_TRUE(producers[1]->IsReady());
    yard.GoTo({4, 0, -2});
    // The producer component may sit below the machine's top object, so the root is what gets
    // used.
    yard.Use(producers[1]->transform->Root()->gameObject);
    EXPECT_TRUE(Hands::AreFull());
}

TEST_F(Playthrough, CatchersNestFillsAPileThatBreedsAfterARestart)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"nest", "pile"}});
    yard.Place("nest", {-6, 0, -8});
    const auto bed = yard.Place("pile", BuildFloor);
    game.Run(40, WaitingFrame);
    // One creature with goHome set is enough to show that the nest has sent out its own.
    EXPECT_TRUE(std::ranges::any_of(FindObjectsOfType<WanderingCreature>(), [](auto each) { return each->goHome; }));
    // The critters go in one at a time, since full hands cannot take another.
    for (int sleeper = 0; sleeper < 4; ++sleeper) {
        yard.CatchCritter();
        yard.Use(bed);
    }

    yard.Restart();
    const auto pile = FindObjectOfType<ItemStackProducer>();
    ASSERT_TRUE(game.RunUntil([&] { return pile->productActive; }, 36, WaitingFrame));
    yard.Use(pile->gameObject);
    EXPECT_TRUE(Hands::AreFull());
    // Taking the product must not use up the sleepers: all four are still counted.
    EXPECT_EQ(pile->count, 4);
}

}  // namespace
}  // namespace cw
