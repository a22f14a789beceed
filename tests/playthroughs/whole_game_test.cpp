/*
 * Plays the game from an empty start to an automated factory in one long test. Each helper is a
 * chapter that earns, buys and builds through the shared YardKeeper, and the test runs them in
 * order because later ones need the money, gates and machines of those before. Machines are found
 * again by the coordinates they were built at, which still work after the breaks that restart the
 * game. The last part leaves the factory alone and measures it.
 */
#include "economy/achievements/achievements.h"
#include "economy/achievements/activity_counter.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/upgrades/player_level.h"
#include "platform/online/achievement_service.h"
#include "platform/scene/scene_manager.h"
#include "playthroughs/shed.h"
#include "playthroughs/yard_keeper.h"
#include "world/creatures/world_registry.h"

namespace cw {
namespace {

constexpr Vector3 Wheel{-7, 0, -8};

/// On the build floor.
namespace FirstLine {
// The press lies halfway between spinner and bin, on the line of the belt that first joins those
// two.
constexpr Vector3 Generator{-8, 0, 2}, Spinner{-8, 0, -3}, Press{-3, 0, -3}, Bin{2, 0, -3};
}

/// Behind the last gate.
namespace ToyLine {
constexpr Vector3 Generator{32, 0, 33}, FeltSpinner{17, 0, 30}, Press{22, 0, 30}, FluffSpinner{21, 0, 24};
constexpr Vector3 Assembler{27, 0, 26}, Bin{33, 0, 26};
}  // namespace ToyLine

// Looks into the shop and leaves without buying. Acquire opens it again once the money is there.
void EarnTheFirstWheel(YardKeeper& keeper)
{
    keeper.Use("Mallet stand/Mallet");
    keeper.OpenShop();
    keeper.Press(KeyCode::Escape);
    keeper.Acquire({"wheel"});
}

void FillTheWheel(YardKeeper& keeper)
{
    keeper.Build("wheel", Wheel);
    // The hands hold one critter at a time, so each is carried to the wheel before the next chase.
    for (int runner = 0; runner < 3; ++runner) {
        keeper.CatchCritter();
        keeper.Use(keeper.MachineAt(Wheel));
    }
}

void BuildTheFluffLine(YardKeeper& keeper)
{
    using namespace FirstLine;
    keeper.Acquire({"generator", "fluff_spinner", "sell_container", "belt"});
    keeper.Build("generator", Generator);
    keeper.Build("fluff_spinner", Spinner);
    keeper.Build("sell_container", Bin);
    keeper.Connect(Spinner, Bin);
}

void PutAPressIntoIt(YardKeeper& keeper)
{
    using namespace FirstLine;
    keeper.Acquire({"press", "belt", "belt"});
    // GoTo and Demolish do not look at the clock themselves, unlike Build and Connect, so the time
    // is secured here.
    keeper.MakeTimeFor(30);
    keeper.GoTo(Press + Vector3::Back * 2);
    // Relies on the yard having a single belt at this point, the one from BuildTheFluffLine.
    keeper.Demolish(FindObjectOfType<SplineConveyor>()->gameObject);
    keeper.Build("press", Press);
    keeper.Connect(Spinner, Press);
    keeper.Connect(Press, Bin);
}

void BuildTheToyLine(YardKeeper& keeper)
{
    using namespace ToyLine;
    keeper.Acquire({"generator", "fluff_spinner", "fluff_spinner", "press"});
    keeper.Acquire({"assembler", "sell_container", "auto_seller", "belt", "belt", "belt", "belt"});
    keeper.Build("generator", Generator);
    keeper.Build("fluff_spinner", FeltSpinner);
    keeper.Build("press", Press);
    keeper.Build("fluff_spinner", FluffSpinner);
    keeper.Build("assembler", Assembler);
    keeper.Build("sell_container", Bin);
    keeper.Connect(FeltSpinner, Press);
    // The assembler takes two belts. The port is named here because the fluff belt below uses the
    // default "In".
    keeper.Connect(Press, Assembler, "Second in");
    keeper.Connect(FluffSpinner, Assembler);
    keeper.Connect(Assembler, Bin);
    keeper.MakeTimeFor(15);
    keeper.ChooseFromCollection("auto_seller");
    keeper.Use(keeper.MachineAt(Bin), KeyCode::Mouse0);
}

/// The timeline that this prints is the one to tune the game by. --gtest_random_seed plays another game.
TEST_F(Playthrough, WholeGameLeadsFromAnEmptyFolderToAToyFactoryThatSellsByItself)
{
    // The flag is 0 unless given, which leaves the usual seed as it is.
    game.options.seed += GTEST_FLAG_GET(random_seed);
    YardKeeper keeper{game};
    float lastMilestone = 0;
    const auto reach = [&](const char* milestone, float withinMinutes) {
        const float now = keeper.MinutesPlayed();
        std::cout << Format("{:5.1f} min  {:<16} level {}, {} jobs done, {} nights\n", now, milestone,
                            PlayerLevel::Instance()->Level(), ActivityCounter::Instance()->Count(),
                            keeper.nights.defended);
        // The exchange stores this milestone and yields the previous one, so the limit is on the
        // time between them: 2 minutes, then 11.5, counts as 9.5.
        EXPECT_LT(now - std::exchange(lastMilestone, now), withinMinutes) << milestone << " is a grind";
    };

    game.Start(0);
    keeper.Click("Continue");
    TidyTheShedAndLeave(keeper);
    // Fatal, unlike most checks here, since nothing below can be played outside the yard.
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);
    EarnTheFirstWheel(keeper);
    reach("first purchase", 2.5f);

    keeper.TakeABreak();
    FillTheWheel(keeper);
    EXPECT_EQ(keeper.HintStep(), 9);
    EXPECT_TRUE(GameObject::Find("/Goals/List/Gate 200"));
    keeper.OpenGate(200);
    reach("fluff works", 10);

    BuildTheFluffLine(keeper);
    keeper.TakeABreak();
    keeper.OpenGate(300);
    reach("felt mill", 10);

    PutAPressIntoIt(keeper);
    keeper.TakeABreak();
    keeper.OpenGate(400);
    reach("toy factory", 10);

    BuildTheToyLine(keeper);
    reach("automatic sales", 12);

    // Left in the middle of a night, which goes on where it stopped.
    keeper.FallNight();
    keeper.TakeABreak();
    keeper.DefendTheNight();
    // One wheel, four machines in the first line and six in the toy line make 11.
    EXPECT_EQ(WorldRegistry::Instance()->Damageables.size(), 11u) << "a machine was eaten";
    // Two belts in the first line, after the press split the original one, and four in the toy
    // line.
    EXPECT_EQ(FindObjectsOfType<SplineConveyor>().size(), 6u);
    // An average over the nights: after three of them, 24 in total will do.
    EXPECT_GE(keeper.nights.crittersPopped, 8 * keeper.nights.defended);

    const float money = keeper.Money();
    const int jobs = ActivityCounter::Instance()->Count();
    // Exactly a minute, so the differences below are rates without dividing.
    game.Run(60, 0.05f);
    const float coinsAMinute = keeper.Money() - money;
    const int jobsAMinute = ActivityCounter::Instance()->Count() - jobs;
    std::cout << Format("Hands off: {} coins and {} jobs a minute. {} critters popped; lowest health {:.0f}.\n",
                        coinsAMinute, jobsAMinute, keeper.nights.crittersPopped, keeper.nights.lowestHealth);
    EXPECT_GE(coinsAMinute, 400);
    // 28 jobs times 6 lines times 30 minutes is 5040.
    EXPECT_GE(jobsAMinute, 28) << "six such lines should do the 5000 jobs of the last achievement in half an hour";
    for (const char* goal : {"Gate 200", "Gate 300", "Gate 400", "Sell"})
        EXPECT_FALSE(GameObject::Find(Format("/Goals/List/{}", goal))) << goal << " is met";
    for (const auto& achievement : {Achievements::FirstPayout, Achievements::ActivityGoals[2].achievement})
        EXPECT_TRUE(AchievementService::Get().HasAchievement(std::string(achievement.id))) << achievement.title;
}

}  // namespace
}  // namespace cw
