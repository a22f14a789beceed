/*
 * Takes one item definition from a scene without services to one with a wallet and a registry, and
 * compares what can be afforded with what is unlocked.
 */
#include "economy/items/item_definition.h"

#include "economy/progression/progression_registry.h"
#include "economy/wallet/money_wallet.h"
#include "support/game_test.h"

namespace cw {
namespace {

using ItemDefinitionTest = GameTest;

TEST_F(ItemDefinitionTest, IsAffordableOnlyWhenUnlockedAndWithinTheBalance)
{
    game.Start();
    ItemDefinition item;
    item.id = "Drone";
    item.price = 120;
    EXPECT_TRUE(item.IsUnlocked());
    EXPECT_FALSE(item.CanAfford()) << "there is no wallet";
    item.requiresUnlock = true;
    item.Unlock();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

    game.Add("- {name: Services, components: {MoneyWallet: {}, ProgressionRegistry: {steps: [{}]}}}");
    MoneyWallet::Instance()->SetMoney(120);
    // The balance equals the price here, so the refusal comes from the lock alone.
    EXPECT_FALSE(item.CanAfford());
    item.Unlock();
    EXPECT_TRUE(item.CanAfford());
    // Half a unit short of 120 is already too little.
    MoneyWallet::Instance()->SetMoney(119.5f);
    EXPECT_FALSE(item.CanAfford());

    item.unlockId = "flying";
    EXPECT_EQ(item.GetStatusText(), "Locked");
    ProgressionRegistry::Instance()->Unlock("flying");
    EXPECT_EQ(item.GetStatusText(), "Unlocked");
}

}  // namespace
}  // namespace cw
