/*
 * Runs a processing station and a grow plot through their cycles of loading, working and
 * collecting, and checks what they refuse on the way. SetUp builds one scene for all the tests.
 * The feeder and the button share the station's object and act on its state, so a load made
 * through one is seen by the other.
 */
#include "economy/building/grid_placement_manager.h"
#include "economy/farming/grow_plot.h"
#include "economy/farming/grow_plot_interactable.h"
#include "economy/farming/produce_counter.h"
#include "economy/farming/staged_processing_station.h"
#include "economy/farming/staged_station_feeder.h"
#include "economy/farming/staged_station_interactable.h"
#include "interaction/controller/hands.h"
#include "interaction/hands_test.h"

namespace cw {
namespace {

class Farming : public HandsTest {
protected:
    Ref<StagedProcessingStation> station;
    Ref<StagedStationFeeder> feeder;
    Ref<StagedStationInteractable> button;
    Ref<GrowPlot> plot;

    void SetUp() override
    {
        // The second stage alone moves the arm, from height 0 to 2, and sets its own duration of 2
        // s.
        AddPlayerAnd(R"(
- {name: Output, tag: ProduceOutput, position: [0, 0, -9], components: {GridPlacementManager: {}, GrowPlotList: {}}}
- name: Station
  components:
    StagedProcessingStation:
      outputPrefab: prefabs/farm/basket
      stages:
        - poses: [{target: Arm}]
        - {poses: [{target: Arm, localPosition: [0, 2, 0]}], useOwnDuration: true, duration: 2}
    StagedStationFeeder: {id: feeder, visuals: [First, Second]}
    StagedStationInteractable: {}
  children: [{name: Arm}, {name: First}, {name: Second}]
- name: Plot
  components:
    GrowPlot: {stageVisuals: [Seed, Leaf, Fruit]}
    GrowPlotInteractable: {id: plot}
  children: [{name: Seed}, {name: Leaf}, {name: Fruit}]
)");
        station = FindObjectOfType<StagedProcessingStation>();
        feeder = FindObjectOfType<StagedStationFeeder>();
        button = FindObjectOfType<StagedStationInteractable>();
        plot = FindObjectOfType<GrowPlot>();
    }
};

TEST_F(Farming, StationBlendsAtItsOwnPaceButWaitsOutAStagesDuration)
{
    const auto arm = station->transform->Find("Arm");
    EXPECT_FALSE(station->StartProcessing());
    ASSERT_TRUE(station->Load() && station->StartProcessing());
    // The arm is about halfway at 0.72 s and has arrived by 1.02 s, long before the stage ends:
    // the blend does not stretch to fill the duration.
    game.Run(0.72f);
    EXPECT_NEAR(arm->LocalPosition().y, 1, 0.25f);
    game.Run(0.3f);
    EXPECT_EQ(arm->LocalPosition().y, 2);
    // This brings the clock to 2.42 s, when collecting is still refused. The next run reaches 2.62
    // s, so the finish lies between the two.
    game.Run(1.4f);
    EXPECT_FALSE(station->Collect());
    game.Run(0.2f);
    EXPECT_EQ(std::ranges::distance(StagedProcessingStation::GetStationsInState(StationState::Finished)), 1);

    StagedProcessingStation::CollectAllFinished();
    EXPECT_EQ(arm->LocalPosition().y, 0);
    EXPECT_EQ(FindObjectOfType<ProduceCounter>()->count, 10);
    // The list of stations is static and outlives a scene, so a destroyed station has to leave it
    // at once.
    DestroyImmediate(station->gameObject);
    EXPECT_TRUE(StagedProcessingStation::AllStations().empty());
}

TEST_F(Farming, FeederFollowsAStationThatIsWorkedByItsButton)
{
    EXPECT_FALSE(button->Interact());
    EXPECT_EQ(button->GetPrompt(), button->needItemPrompt);
    Hands::Fill();
    // The same call loads, starts or collects, depending on the station's state. Here it loads,
    // and below it starts and then collects.
    EXPECT_TRUE(button->Interact());
    EXPECT_TRUE(feeder->IsLoaded());
    EXPECT_FALSE(feeder->TryInsertProduct(0));
    Hands::Fill();
    EXPECT_FALSE(button->TryLoad());
    EXPECT_TRUE(Hands::AreFull()) << "a refused load takes nothing";

    EXPECT_TRUE(button->Interact());
    game.Run(3);
    EXPECT_TRUE(button->Interact());
    EXPECT_FALSE(GameObject::Find("Station/First"));
    EXPECT_FALSE(feeder->TryInsertProduct(1));
    EXPECT_TRUE(feeder->TryInsertProduct(0));
    // The load made by hand through the button is not counted, just the product that the feeder
    // took itself.
    EXPECT_EQ(feeder->FedCount(), 1);
}

TEST_F(Farming, FeederDoesNotReportAStartThatWasRefused)
{
    int starts = 0;
    feeder->onStarted.AddListener(nullptr, [&] { ++starts; });
    // Without stages a loaded station has nothing to run, so the start is refused.
    station->stages.clear();
    station->Load();
    feeder->Interact();
    EXPECT_EQ(starts, 0);
}

TEST_F(Farming, PlotTakesOnlyFluffAndGrowsUnlessPaused)
{
    EXPECT_FALSE(plot->TryInsertProduct(1));
    EXPECT_TRUE(plot->TryInsertProduct(0));
    EXPECT_FALSE(plot->TryInsertProduct(0));
    plot->Water();
    game.Run(0.15f);
    plot->growthPaused = true;
    // The pause must not count as growth. Since 0.25 s more is enough to ripen the plot, a pause
    // of 1 s that counted would have taken it past Leaf.
    game.Run(1);
    EXPECT_TRUE(GameObject::Find("Plot/Leaf"));
    plot->growthPaused = false;
    game.Run(0.25f);
    EXPECT_EQ(plot->state, PlotState::Ready);
    EXPECT_TRUE(GameObject::Find("Plot/Fruit") && !GameObject::Find("Plot/Leaf"));
}

TEST_F(Farming, RemovedPlotTakesNeitherProductsNorCritters)
{
    int removals = 0;
    plot->onRemoved.AddListener(nullptr, [&] { ++removals; });
    const auto list = FindObjectOfType<GrowPlotList>();
    EXPECT_EQ(list->plots.size(), 1u);
    plot->Remove();
    // A second removal must do nothing, or listeners would hear of the same plot twice.
    plot->Remove();
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(list->plots.empty());
    EXPECT_FALSE(plot->TryInsertProduct(0));
    Hands::Fill();
    // The refusal has to come before the hands are emptied, or the critter would be lost.
    EXPECT_FALSE(plot->GetComponent<GrowPlotInteractable>()->Interact());
    EXPECT_TRUE(Hands::AreFull());
}

}  // namespace

}  // namespace cw
