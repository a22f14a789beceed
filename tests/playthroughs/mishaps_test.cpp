// What a player may do out of turn, and must come out of with nothing lost.

#include "core/scene_flow/level_progress.h"
#include "economy/building/placement_ghost.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/income/slot_income_generator.h"
#include "economy/progression/progression_registry.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_store.h"
#include "economy/upgrades/player_level.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"
#include "playthroughs/factory_player.h"
#include "support/factory_builder.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

// The first card is clicked only after a restart, so the offer has to outlive the quit before it
// can be answered. The second restart checks the other half: an offer that has been answered must
// not come up again.
TEST_F(Playthrough, MishapQuittingWithTheUpgradeCardsUpKeepsTheOffer)
{
    YardPlayer yard{game};
    yard.Start();
    PlayerLevel::Instance()->LevelUpNow();
    yard.Restart();
    yard.Click("Upgrade offer/Cards/First");
    yard.Restart();
    EXPECT_FALSE(yard.Shows("Level up!"));
}

TEST_F(Playthrough, MishapHoldingLOnContinueLeavesTheSavedYardAndItsCoinsAsTheyWereAndSaysSo)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .owned = {"wheel"}});
    yard.Place("wheel", {4, 0, -6});
    yard.Restart();
    ASSERT_EQ(FindObjectsOfType<SlotIncomeGenerator>().size(), 1u);
    // Read from the restarted game, so it is the sum that the save on disk gives back. Both later
    // comparisons are made against it.
    const float saved = yard.Money();

    // L is the key that skips loading the yard. Two autosaves would have written the empty yard over the save and its
    // backup, and what is bought in it goes with a yard that is not saved, so its coins must not be kept either.
    game.Quit();
    game.Start(0);
    // The key goes down before the click and comes up only after it, so that it is held while the
    // menu handles Continue.
    yard.KeyDown(KeyCode::L);
    yard.Click("Continue");
    yard.KeyUp(KeyCode::L);
    game.Run(1);
    EXPECT_TRUE(FindObjectsOfType<SlotIncomeGenerator>().empty());
    EXPECT_TRUE(yard.Sees("Your saved game was not loaded"));
    yard.OpenShop();
    yard.Buy("wheel");
    // Coins must really have been spent in the unloaded yard, or finding the old sum again at the
    // end would prove nothing.
    ASSERT_LT(yard.Money(), saved);
    // 25 seconds of play in frames of 0.25 s, about a hundred frames, which is long enough for
    // both the save and its backup to be at risk.
    game.Run(25, 0.25f);
    // Continued again in the same run, the yard is still not loaded, and the player is told so again.
    yard.Press(KeyCode::F1);
    yard.Click("Continue");
    game.Run(1);
    EXPECT_TRUE(FindObjectsOfType<SlotIncomeGenerator>().empty());
    EXPECT_TRUE(yard.Sees("Your saved game was not loaded"));

    // This time no key is held, so the yard loads: the wheel must stand again and the coins spent
    // meanwhile must be back.
    yard.QuitAndContinue();
    EXPECT_EQ(yard.Money(), saved);
    EXPECT_EQ(FindObjectsOfType<SlotIncomeGenerator>().size(), 1u);
}

TEST_F(Playthrough, MishapHoldingLOnContinueWithNoSavedYardOnTheDiskKeepsTheCoinsAsTheyWere)
{
    // The coins and hints are there, but the yard is not, as when it was damaged and had no save before it.
    constexpr float Coins = 100;
    game.options.headless = true;
    game.Start(0);
    // Written straight into the preferences instead of being played for, so that coins, a hint
    // step and a reached level exist while no yard was ever saved.
    PlayerPrefs::SetFloat(MoneyWallet::MoneyKey, Coins);
    PlayerPrefs::SetInt(ProgressionRegistry::StepKey(YardPlayer::Scene), 9);
    LevelProgress::Instance()->SetLevel(YardPlayer::Scene);
    PlayerPrefs::Save();
    game.Quit();
    // The premise of the test. With a yard file on the disk this would only repeat the case above.
    ASSERT_FALSE(std::filesystem::exists(game.options.dataFolder / "save.json"));

    YardPlayer yard{game};
    game.Start(0);
    yard.KeyDown(KeyCode::L);
    yard.Click("Continue");
    yard.KeyUp(KeyCode::L);
    game.Run(1);
    ASSERT_TRUE(yard.Sees("Your saved game was not loaded"));
    yard.Buy("wheel");
    // A wheel costs 30, so 70 of the 100 coins are left in this visit. The full 100 must be back
    // after the next one.
    ASSERT_EQ(yard.Money(), Coins - 30);
    // Past an autosave, then out as a player goes.
    game.Run(12, 0.25f);

    yard.QuitAndContinue();
    EXPECT_EQ(yard.Money(), Coins);
    // The wheel's parcel has to go together with its price. If it stayed while the coins came
    // back, the wheel would have cost nothing.
    EXPECT_TRUE(FindObjectsOfType<ItemPedestal>().empty());
}

TEST_F(Playthrough, MishapHoldingLOnANewGameSkipsNothingAndTheGameIsSaved)
{
    // With nothing saved there is nothing to leave unloaded: the new game must be saved as any other.
    game.options.headless = true;
    game.Start(0);
    // The same button carries both captions. "New game" shows that no save was found, and
    // "Continue" after the restart below shows that one was written.
    ASSERT_EQ(player.Read("Continue"), "New game");
    player.KeyDown(KeyCode::L);
    player.Click("Continue");
    player.KeyUp(KeyCode::L);
    game.Run(1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_FALSE(player.Shows("Your saved game was not loaded"));
    // A sum that the new game can be known by after the restart. The 12 seconds that follow take
    // it past an autosave.
    MoneyWallet::Instance()->AddMoney(25);
    game.Run(12, 0.25f);

    game.Quit();
    game.Start(0);
    EXPECT_EQ(player.Read("Continue"), "Continue");
    player.Click("Continue");
    game.Run(1);
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 25);
}

TEST_F(Playthrough, MishapTabWhilePausedOpensNothing)
{
    YardPlayer yard{game};
    yard.Start();
    yard.Press(KeyCode::Escape);
    yard.Press(KeyCode::Tab);
    EXPECT_FALSE(GameObject::Find("/Panels/Collection"));
}

TEST_F(Playthrough, MishapFallingOutOfTheYardEndsOnThePlaza)
{
    YardPlayer yard{game};
    yard.Start();
    // One point lies high up and off to the side, the other below the level of the floor. Both
    // must lead back to the same spot on the plaza within six seconds.
    for (const Vector3 outside : {Vector3{44, 42, 0}, {10, -4, 10}}) {
        PlayerCharacterController::Instance()->CapsuleMotor->Teleport(outside, Quaternion::Identity);
        game.Run(6);
        EXPECT_THAT(yard.Position(), IsNear(Vector3{0, 0, -27}, 0.2f));
    }
}

TEST_F(Playthrough, MishapBuildingOnOnesOwnFeetOrOnTheStartLeavesAWayOut)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"assembler", "block_plan"}});
    // Aims a tenth of a metre in front of the player's own feet, places with the left button and
    // then presses the right one, so that no building mode is left to get in the way of the walk.
    const auto buildUnderfoot = [&](const char* item) {
        yard.ChooseFromCollection(item);
        yard.LookAt(yard.Position() + Vector3::Forward * 0.1f);
        // A few frames for the preview to follow the new aim before the click.
        game.Step(3);
        yard.Press(KeyCode::Mouse0);
        yard.Press(KeyCode::Mouse1);
        game.Run(1);
    };
    buildUnderfoot("assembler");
    // Two items were owned, so one left means that the assembler really was placed. Without this
    // the walk would pass with nothing in the way.
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
    // Either side will do. The second walk is tried only when the first one fails, as || stops at
    // the first success.
    EXPECT_TRUE(yard.WalkTo({5, 0, -27}, 0.5f, 5) || yard.WalkTo({-5, 0, -27}, 0.5f, 5));
    yard.Restart();
    // The same walk again after a restart, when the machine is already standing as the player
    // comes in.
    EXPECT_TRUE(yard.WalkTo({5, 0, -27}, 0.5f, 5) || yard.WalkTo({-5, 0, -27}, 0.5f, 5));
    buildUnderfoot("block_plan");
    EXPECT_TRUE(yard.WalkTo({5, 0, -25}, 0.5f, 5) || yard.WalkTo({-5, 0, -29}, 0.5f, 5));
    // Getting away is not enough: the player must also be on the floor, not lifted onto the block
    // or sunk beneath it.
    EXPECT_NEAR(yard.Position().y, 0, 0.1f);
}

TEST_F(Playthrough, MishapQuittingWithACritterInTheConsoleLetsTheHintsGoOn)
{
    YardPlayer yard{game};
    yard.Start({.hintStep = 3});
    yard.CatchCritter();
    // In the first round the critter is only put into the console, in the second the console is
    // also started. Each round needs the critter that the one before gave back in hand, which is
    // why the check at the end of the loop is an ASSERT.
    for (const int step : {4, 5}) {
        yard.Use("/Console/Cabinet");
        if (step == 5)
            yard.Press(KeyCode::E);
        yard.Restart();
        EXPECT_EQ(yard.HintStep(), step);
        ASSERT_TRUE(Hands::AreFull()) << "the critter comes back";
    }
    yard.CashInCritter();
    EXPECT_EQ(yard.HintStep(), 6);
}

/// Something to be in the middle of, with a critter in hand.
struct Pastime {
    const char* name;
    // Called with the critter already in hand. It leaves the pastime unfinished, since being
    // interrupted is the point.
    void (*begin)(FactoryPlayer&);
    /// The key that ends it, if the night does not.
    std::optional<KeyCode> endKey = {};

    // GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the
    // test names from it, as in Mishap/Interrupted.ByQuittingThePlayerLosesNothing/DrawingABelt.
    // The names must therefore be unique and hold only letters, digits and underscores.
    friend void PrintTo(const Pastime& pastime, std::ostream* out) { *out << pastime.name; }
};

const Pastime Pastimes[] = {
    {"Placing", [](FactoryPlayer& yard) { yard.ChooseFromCollection("wheel"); }, KeyCode::Escape},
    {"Building", [](FactoryPlayer& yard) { yard.ChooseFromCollection("block_plan"); }},
    {"Installing", [](FactoryPlayer& yard) { yard.ChooseFromCollection("module"); }},
    {"Shopping", [](FactoryPlayer& yard) { yard.OpenShop(); }, KeyCode::Escape},
    {"Flying", [](FactoryPlayer& yard) { yard.Use("/Flyer pad/Desk"); }, KeyCode::F},
    {"DrawingABelt",
     [](FactoryPlayer& yard) {
         // Put up by the builder and not from the collection, so the count of owned items stays as
         // it was. The click on its port then leaves a belt begun and not finished.
         const auto machine = FactoryBuilder::Place("pass_through", {-3, 0, -8});
         yard.ChooseFromCollection("belt");
         yard.AimAtPort(machine, "Out");
         yard.Press(KeyCode::Mouse0);
     }},
};

// Starts every pastime from the same yard and checks afterwards that the items, the critter and
// its worth are still there. The tests differ only in what interrupts the player.
class Interrupted : public GameTest, public testing::WithParamInterface<Pastime> {
protected:
    FactoryPlayer yard{game};

    void SetUp() override
    {
        // These four items are the four that ExpectNothingLost counts. An item added here must be
        // added there too.
        yard.Start({.owned = {"wheel", "block_plan", "module", "belt"}});
        yard.CatchCritter();
        GetParam().begin(yard);
    }

    // Expects the interruption to be over already. It looks for anything half placed first, then
    // closes an open page, because the critter can be checked and cashed in only once the hands
    // are back in view.
    void ExpectNothingLost()
    {
        EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 4);
        EXPECT_FALSE(FindObjectOfType<SplineConveyor>());
        EXPECT_FALSE(FindObjectOfType<PlacementGhost>());
        if (!PlayerInteractionController::Instance()->CurrentPage().empty())
            yard.Press(KeyCode::Mouse1);
        game.Run(0.5f);
        ASSERT_TRUE(Hands::AreFull());
        yard.CashInCritter();
        EXPECT_GT(yard.Money(), 0);
    }
};

TEST_P(Interrupted, ByNightThePlayerGetsTheGunAndLosesNothing)
{
    DayNightCycle::Instance()->SetNight();
    game.Run(1);
    // Night may have ended the pastime by itself. Escape then opens the pause menu instead, which
    // is why "Paused" is looked for and resumed from next.
    if (GetParam().endKey)
        yard.Press(*GetParam().endKey);
    if (yard.Sees("Paused"))
        yard.Click("Resume");
    game.Run(1);
    yard.Press(KeyCode::Mouse0);
    // One shot out of a magazine of 12. The space after the number keeps the prefix from matching
    // a longer one.
    EXPECT_THAT(yard.Read("Ammo/Count"), testing::StartsWith("11 "));
    DayNightCycle::Instance()->SetDay();
    game.Run(1);
    ExpectNothingLost();
}

TEST_P(Interrupted, ByQuittingThePlayerLosesNothing)
{
    yard.Restart();
    ExpectNothingLost();
}

INSTANTIATE_TEST_SUITE_P(Mishap, Interrupted, testing::ValuesIn(Pastimes), testing::PrintToStringParamName());

}  // namespace
}  // namespace cw
