#include "economy/income/slot_income_generator.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_store.h"
#include "economy/upgrades/player_level.h"
#include "interaction/controller/hands.h"
#include "platform/scene/scene_manager.h"
#include "playthroughs/shed.h"
#include "playthroughs/yard.h"

namespace cw {
namespace {

TEST_F(Playthrough, FirstPurchaseFollowsTheHintsFromTheMenuToARunningWheel)
{
    YardPlayer yard{game};
    game.StartWithGraphics(0);
    yard.Click("Continue");
    TidyTheShedAndLeave(yard, [&](int shelved) {
        if (shelved == 1)
            yard.SaveFrame("shed_one_crate_shelved");
    });
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);

    yard.Use("Mallet stand/Mallet");
    EXPECT_EQ(yard.HintStep(), 1);
    yard.OpenShop();
    yard.Click("Critter wheel/Buy");
    EXPECT_TRUE(yard.Sees("You need more coins"));
    yard.Press(KeyCode::Escape);
    EXPECT_FALSE(yard.Shows("Paused"));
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
    yard.QuitAndContinue();
    EXPECT_EQ(yard.Money(), change);
    EXPECT_TRUE(yard.Sees("Buy a critter wheel"));
    ASSERT_EQ(FindObjectsOfType<ItemPedestal>().size(), 1u);
    yard.CollectDelivery();
    yard.QuitAndContinue();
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

    yard.QuitAndContinue();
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

TEST_F(Playthrough, BuyingAPlanKeepsTheSaveUpHintUntilTheCoinsAreSaved)
{
    YardPlayer yard{game};
    yard.Start({.money = 22, .hintStep = 6});
    yard.Buy("block_plan");
    EXPECT_EQ(yard.Money(), 17);
    EXPECT_EQ(yard.HintStep(), 6);
    EXPECT_TRUE(yard.Sees("Save up 30 coins"));
    EXPECT_FALSE(yard.Shows("Buy a critter wheel"));

    while (yard.Money() < 30) {
        yard.CatchCritter();
        yard.CashInCritter();
    }
    EXPECT_EQ(yard.HintStep(), 7);
    EXPECT_TRUE(yard.Sees("Buy a critter wheel"));
}

// The wallet tells the hints of 30 coins once a visit, and here it did so while they still asked for the payout.
TEST_F(Playthrough, BuyingTheWheelMovesOnFromTheSaveUpHintWhenTheCoinsCameFirst)
{
    YardPlayer yard{game};
    yard.Start({.money = 40, .hintStep = 5});
    yard.CatchCritter();
    yard.CashInCritter();
    ASSERT_EQ(yard.HintStep(), 6);
    yard.Buy("wheel");
    EXPECT_EQ(yard.HintStep(), 7);
    EXPECT_TRUE(yard.Sees("Buy a critter wheel"));
}

TEST_F(Playthrough, TheBuildingTabSaysThatAPlanComesToTheDeliveryPadFirst)
{
    YardPlayer yard{game};
    yard.Start({.money = 20});
    yard.OpenShop();
    yard.Click("Shop/Card/Tabs/Building tab");
    EXPECT_THAT(yard.Read("Shop/Card/Category"), testing::HasSubstr("delivery pad"));
    yard.Click("Shop/Card/Building/Block plan/Buy");
    yard.Click("Shop/Card/Close");
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 0);
    yard.CollectDelivery();
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
}

}  // namespace
}  // namespace cw
