#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "economy/products/product_sell_container.h"
#include "economy/shop/item_store.h"
#include "platform/assets/resources.h"
#include "playthroughs/yard.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

constexpr float WaitingFrame = 0.1f;

TEST_F(Playthrough, AlwaysDayChosenAtNightEndsTheNightWhenDueAndThenItStaysDay)
{
    YardPlayer yard{game};
    yard.Start({.graphics = true});
    const auto cycle = DayNightCycle::Instance();
    yard.FallNight();
    game.Run(10, WaitingFrame);
    const float nightLeft = cycle->nightLength - cycle->timer;

    yard.Press(KeyCode::Escape);
    yard.Click("Nights off");
    EXPECT_TRUE(yard.Sees("This night still runs out; from dawn on it stays day."));
    yard.SaveFrame("always_day_chosen_at_night");
    yard.Click("Resume");
    const float from = Time::Now();
    ASSERT_TRUE(game.RunUntil([&] { return cycle->IsDay(); }, nightLeft + 5, WaitingFrame)) << "the night goes on";
    EXPECT_NEAR(Time::Now() - from, nightLeft, 0.2f);

    EXPECT_FALSE(game.RunUntil(DayNightCycle::IsNightNow, cycle->dayLength + 10, WaitingFrame));
    yard.Press(KeyCode::Escape);
    EXPECT_FALSE(yard.Sees("This night still runs out"));
}

TEST_F(Playthrough, DuskEndsAPlacementWithANoticeThatStaysUpAndTheCollectionPlacesNothingAtNight)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"sell_container"}, .graphics = true});
    const auto bins = [] { return FindObjectsOfType<ProductSellContainer>().size(); };
    yard.GoTo({0, 0, -10});
    yard.ChooseFromCollection("sell_container");
    yard.LookAt({0, 0, -7});
    ASSERT_TRUE(game.RunUntil(DayNightCycle::IsNightNow, DayNightCycle::Instance()->dayLength, WaitingFrame));
    // Looked at every 0.4 s, as a player glancing at it would.
    for (int glance = 1; glance <= 10; ++glance) {
        game.Run(0.4f);
        EXPECT_TRUE(yard.Sees("Night fell before the machine was placed. Place it at dawn.")) << glance * 0.4f << " s";
    }
    yard.SaveFrame("dusk_notice");
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());

    // Chosen again after nightfall, the bin stays in the collection, and the click that would have placed it fires.
    game.Run(3);
    yard.Press(KeyCode::Tab);
    yard.Click("Sell bin slot");
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
    game.Run(0.4f);
    EXPECT_TRUE(yard.Sees("Nothing is placed at night. Hold out, and place it at dawn."));
    yard.SaveFrame("collection_refused_at_night");
    yard.LookAt({0, 0, -7});
    yard.Press(KeyCode::Mouse0);
    game.Run(0.5f);
    EXPECT_EQ(bins(), 0u);
    EXPECT_EQ(CollectionDisplay::CountOf(Resources::Load<ItemDefinition>("sell_container")), 1);
}

}  // namespace
}  // namespace cw
