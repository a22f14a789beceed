/*
 * Plays the farm from sowing and feeding by hand to a line run by belts and a module, restarting
 * in the middle of the work to see that it goes on. Plots and stations are followed through their
 * state. What they yield gathers in a basket, and money arrives when the player uses that basket.
 */
#include "economy/building/grid_placement_manager.h"
#include "economy/farming/grow_plot.h"
#include "economy/farming/produce_counter.h"
#include "economy/farming/staged_processing_station.h"
#include "economy/farming/staged_station_feeder.h"
#include "interaction/controller/hands.h"
#include "playthroughs/factory_player.h"

namespace cw {
namespace {

constexpr float LongFrame = 0.05f;

// The type of the expected state is taken from the machine's own field, so a state of another kind
// of machine does not compile. The machine is looked up once, unchecked, and must exist at the
// path and last through the wait.
template <class Machine>
bool Becomes(RunningGame& game, decltype(Machine::state) state, const char* path)
{
    const auto machine = GameObject::Find(path)->GetComponentInChildren<Machine>();
    return game.RunUntil([&] { return machine->state == state; }, 20, LongFrame);
}

Ref<GameObject> Basket()
{
    return FindObjectOfType<ProduceCounter>()->gameObject;
}

TEST_F(Playthrough, FarmPlotIsSownWateredAndHarvestedAcrossRestarts)
{
    YardPlayer yard{game};
    yard.Start({.money = 40});
    yard.Use(yard.BuyAndPlace("grow_plot", {-7, 0, -6}));
    EXPECT_EQ(yard.Prompt(), "Bring a critter, then let it sow [E]");

    yard.CatchCritter();
    yard.Use("/Grow plot");
    // Empty hands show that the plot has taken the critter.
    EXPECT_FALSE(Hands::AreFull());
    EXPECT_EQ(yard.Prompt(), "Water the seeds [E]");
    yard.Press(KeyCode::E);
    // While it grows it says so, and a press changes nothing.
    game.Step();
    EXPECT_EQ(yard.Prompt(), "The carrots are growing\nWait until they are ripe, then harvest them [E]");
    yard.Press(KeyCode::E);
    EXPECT_EQ(GameObject::Find("/Grow plot")->GetComponent<GrowPlot>()->state, PlotState::Growing);
    game.Run(5, LongFrame);

    // Loaded in the middle of growing, the plot must still ripen without being watered again.
    yard.Restart();
    EXPECT_TRUE(GameObject::Find("/Grow plot/Leaves"));
    ASSERT_TRUE(Becomes<GrowPlot>(game, PlotState::Ready, "/Grow plot"));
    yard.Use("/Grow plot");
    EXPECT_FALSE(GameObject::Find("/Grow plot/Ripe"));
    // Harvesting by itself pays nothing; the 25 coins come after the restart, out of the basket.
    EXPECT_EQ(yard.Money(), 0);

    yard.Restart();
    EXPECT_TRUE(yard.Sees("25 coins"));
    yard.Use(Basket());
    EXPECT_EQ(yard.Money(), 25);
    // A basket that has been emptied must not return with the save.
    yard.Restart();
    EXPECT_FALSE(FindObjectOfType<ProduceCounter>());
}

TEST_F(Playthrough, FarmFeederIsFilledByHandAndFinishesAfterARestart)
{
    YardPlayer yard{game};
    yard.Start({.money = 60});
    yard.BuyAndPlace("feeder", {-9, 0, -7});
    for (int fed = 1; fed <= 3; ++fed) {
        yard.CatchCritter();
        yard.Use("/Feeder station");
        // Restarts after the first critter, so the count must be restored as 1 before the others
        // raise it to 2 and 3.
        if (fed == 1)
            yard.Restart();
        EXPECT_EQ(FindObjectOfType<StagedStationFeeder>()->FedCount(), fed);
    }
    EXPECT_EQ(yard.Prompt(), "Start churning [E]");
    yard.Press(KeyCode::E);

    yard.Restart();
    EXPECT_TRUE(GameObject::Find("/Feeder station/Load/Third"));
    ASSERT_TRUE(Becomes<StagedProcessingStation>(game, StationState::Finished, "/Feeder station"));
    const auto lampIsLit = [] {
        // The lamp object can be found in either case, so its scale tells whether it is lit.
        return GameObject::Find("/Feeder station/Works/Ready lamp")->transform->LocalScale().x > 0.1f;
    };
    yard.Restart();
    EXPECT_TRUE(lampIsLit());
    yard.Use("/Feeder station");
    EXPECT_FALSE(lampIsLit());
    EXPECT_FALSE(GameObject::Find("/Feeder station/Load/First"));
    EXPECT_EQ(GridPlacementManager::Instance()->Count(), 21);
    yard.Use(Basket());
    EXPECT_EQ(yard.Money(), 90);
}

TEST_F(Playthrough, FarmOldChurnInTheFeltMillRunsOnOneCritter)
{
    YardPlayer yard{game};
    // The gate takes all 300, so the 30 at the end come from the basket alone.
    yard.Start({.money = 300});
    yard.GoTo({0, 0, 14});
    yard.Use("/Gate 300/Closed");
    yard.CatchCritter();
    yard.Use("/Old churn");
    yard.Press(KeyCode::E);

    yard.Restart();
    ASSERT_TRUE(Becomes<StagedProcessingStation>(game, StationState::Finished, "/Old churn"));
    game.Run(2, LongFrame);
    yard.Use("/Old churn");
    yard.Use(Basket());
    EXPECT_EQ(yard.Money(), 30);
}

TEST_F(Playthrough, FarmIsFedByBeltsAndAModuleRunsTheFeeder)
{
    FactoryPlayer yard{game};
    yard.Start({.money = 440, .owned = {"generator", "fluff_spinner", "fluff_spinner", "belt", "belt", "module"}});
    yard.GoTo({0, 0, 14});
    yard.Use("/Gate 300/Closed");
    yard.Buy("belt_plot");
    yard.Buy("belt_feeder");
    yard.CollectDelivery();
    yard.Place("generator", {-8, 0, 4});
    const auto plot = yard.Place("belt_plot", {3, 0, 1});
    yard.DrawBelt(yard.Place("fluff_spinner", {-3, 0, 1}), plot);
    const auto feeder = yard.Place("belt_feeder", {3, 0, -5});
    yard.DrawBelt(yard.Place("fluff_spinner", {-3, 0, -5}), feeder);
    ASSERT_TRUE(Becomes<StagedProcessingStation>(game, StationState::Loaded, "/Belt-fed feeder"));

    ASSERT_TRUE(Becomes<GrowPlot>(game, PlotState::Planted, "/Belt-fed plot"));
    // The belt has brought what is sown, but the player still waters here and harvests below.
    // Afterwards the belt must plant the plot again unaided.
    yard.Use(plot);
    ASSERT_TRUE(Becomes<GrowPlot>(game, PlotState::Ready, "/Belt-fed plot"));
    yard.Use(plot);
    EXPECT_TRUE(Becomes<GrowPlot>(game, PlotState::Planted, "/Belt-fed plot"));

    yard.GoTo({3, 0, -7.5f});
    yard.ChooseFromCollection("module");
    yard.Use(feeder, KeyCode::Mouse0);
    // Nobody uses the feeder after the module is put on it, so its yield has to come out by
    // itself.
    ASSERT_TRUE(game.RunUntil([] { return GridPlacementManager::Instance()->Count() == 22; }, 40, LongFrame));
    game.Step(2);
    EXPECT_EQ(FindObjectsOfType<ProduceCounter>().size(), 1u);
    yard.Use(Basket());
    // The gate and the two machines leave 10 of the 440, and the one shared basket adds 30.
    EXPECT_EQ(yard.Money(), 10 + 2 * 15);
}

}  // namespace

}  // namespace cw
