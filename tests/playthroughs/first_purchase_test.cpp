#include "economy/income/slot_income_generator.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_store.h"
#include "economy/upgrades/player_level.h"
#include "interaction/controller/hands.h"
#include "platform/scene/scene_manager.h"
#include "playthroughs/yard.h"

namespace cw {
namespace {

void WalkUpAndPressF(SimulatedPlayer& player, const char* path, float height)
{
    const Vector3 point = GameObject::Find(path)->transform->Position().WithY(height);
    ASSERT_TRUE(player.WalkTo(point, 1.8f)) << path;
    player.LookAt(point);
    player.Press(KeyCode::F);
}

void TidyTheShedAndLeave(SimulatedPlayer& player)
{
    WalkUpAndPressF(player, "/Door", 1.2f);
    EXPECT_TRUE(player.Sees("Shelve the crates first"));
    for (const char* crate : {"Door crate", "Far crate", "Near crate"}) {
        EXPECT_TRUE(player.Sees("Tidy up first"));
        WalkUpAndPressF(player, crate, 0.3f);
        WalkUpAndPressF(player, "/Shelf", 1.2f);
    }
    EXPECT_TRUE(player.Sees("All tidy"));
    WalkUpAndPressF(player, "/Door", 1.2f);
}

void QuitAndContinue(RunningGame& game, SimulatedPlayer& player)
{
    game.Restart(0);
    player.Click("Continue");
    game.Run(0.5f);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);
}

TEST_F(Playthrough, FirstPurchaseFollowsTheHintsFromTheMenuToARunningWheel)
{
    YardPlayer yard{game};
    game.Start(0);
    yard.Click("Continue");
    TidyTheShedAndLeave(yard);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);

    yard.Use("Mallet stand/Mallet");
    EXPECT_EQ(yard.HintStep(), 1);
    yard.Use("/Shop stall");
    yard.Click("Critter wheel/Buy");
    EXPECT_TRUE(yard.Sees("You need more coins"));
    yard.Press(KeyCode::Escape);
    EXPECT_FALSE(yard.Sees("Paused"));
    yard.CatchCritter();
    EXPECT_EQ(yard.HintStep(), 3);
    yard.CashInCritter();
    EXPECT_EQ(yard.HintStep(), 6);
    while (yard.Money() < 30) {
        yard.CatchCritter();
        yard.CashInCritter();
    }
    EXPECT_EQ(yard.HintStep(), 7);
    const float change = yard.Money() - 30;
    yard.Buy("wheel");
    EXPECT_LT(Time::Now(), 150) << "a player who knows the way should need half of a newcomer's five minutes";

    // First with the parcel still on the pad, then with the wheel in the collection.
    QuitAndContinue(game, yard);
    EXPECT_EQ(yard.Money(), change);
    EXPECT_TRUE(yard.Sees("Buy a critter wheel"));
    ASSERT_EQ(FindObjectsOfType<ItemPedestal>().size(), 1u);
    yard.CollectDelivery();
    QuitAndContinue(game, yard);
    EXPECT_FALSE(FindObjectOfType<ItemPedestal>());
    ASSERT_EQ(ItemStore::Instance()->OwnedCount(), 1);

    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    EXPECT_EQ(yard.HintStep(), 8);
    for (int runner = 0; runner < 2; ++runner) {
        yard.CatchCritter();
        yard.Use(wheel);
        EXPECT_FALSE(Hands::AreFull());
    }
    EXPECT_EQ(yard.HintStep(), 9);
    EXPECT_GE(PlayerLevel::Instance()->Level(), 2);
    const std::string level = yard.Read("Yard HUD/Level");
    const float money = yard.Money();

    QuitAndContinue(game, yard);
    EXPECT_EQ(yard.Money(), money);
    EXPECT_EQ(yard.HintStep(), 9);
    EXPECT_EQ(yard.Read("Yard HUD/Level"), level);
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 0);
    const auto wheels = FindObjectsOfType<SlotIncomeGenerator>();
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_THAT(wheels[0]->transform->Position(), IsNear(Vector3{0, 0, -8}, 0.05f));
    game.Run(10);
    EXPECT_EQ(yard.Money(), money + 2);
}

}  // namespace
}  // namespace cw
