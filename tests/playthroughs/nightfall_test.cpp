/*
 * Follows what the screen tells a player around dusk and during the night: the choice to have no
 * more nights, a placement cut short, and the mark that leads to a bitten machine. Each test lets
 * the real cycle or the real critters bring about the moment, with long waits run in coarse
 * frames. The texts are then checked together with the state behind them, so that a notice cannot
 * be right while the game does something else. Graphics are switched on because frames are saved
 * along the way.
 */
#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "economy/products/product_sell_container.h"
#include "economy/shop/item_store.h"
#include "platform/assets/resources.h"
#include "platform/rendering/camera.h"
#include "platform/ui/rect_transform.h"
#include "playthroughs/yard.h"
#include "world/creatures/machine_notice.h"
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
    // What is left of this night before the choice is made. Choosing must neither shorten nor
    // prolong it.
    const float nightLeft = cycle->nightLength - cycle->timer;

    yard.Press(KeyCode::Escape);
    yard.Click("Nights off");
    EXPECT_TRUE(yard.Sees("This night still runs out; from dawn on it stays day."));
    yard.SaveFrame("always_day_chosen_at_night");
    yard.Click("Resume");
    // Taken after Resume, so that the time spent in the menu is not counted.
    const float from = Time::Now();
    ASSERT_TRUE(game.RunUntil([&] { return cycle->IsDay(); }, nightLeft + 5, WaitingFrame)) << "the night goes on";
    // The tolerance is two waiting frames, as dawn is noticed only at the end of a frame.
    EXPECT_NEAR(Time::Now() - from, nightLeft, 0.2f);

    // RunUntil gives false when its time runs out, so this passes only if no night falls for a
    // whole day and ten seconds more.
    EXPECT_FALSE(game.RunUntil(DayNightCycle::IsNightNow, cycle->dayLength + 10, WaitingFrame));
    // The text belongs to the pause menu, so the menu has to be open for its absence to mean
    // anything.
    yard.Press(KeyCode::Escape);
    EXPECT_FALSE(yard.Shows("This night still runs out"));
}

TEST_F(Playthrough, DuskEndsAPlacementWithANoticeThatStaysUpAndTheCollectionPlacesNothingAtNight)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"sell_container"}, .graphics = true});
    const auto bins = [] { return FindObjectsOfType<ProductSellContainer>().size(); };
    yard.GoTo({0, 0, -10});
    yard.ChooseFromCollection("sell_container");
    yard.LookAt({0, 0, -7});
    // Dusk is waited for and not set. One day's length is enough, since part of the day has
    // already gone by.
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
    // Refused at once. Were a placement to start and end again, the player would see a preview
    // flash up.
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
    game.Run(0.4f);
    EXPECT_TRUE(yard.Sees("Nothing is placed at night. Hold out, and place it at dawn."));
    yard.SaveFrame("collection_refused_at_night");
    yard.LookAt({0, 0, -7});
    yard.Press(KeyCode::Mouse0);
    game.Run(0.5f);
    // The two checks belong together: the bin was neither placed nor lost from the collection.
    EXPECT_EQ(bins(), 0u);
    EXPECT_EQ(CollectionDisplay::CountOf(Resources::Load<ItemDefinition>("sell_container")), 1);
}

TEST_F(Playthrough, NightBannersMarkTheWayToTheBittenMachineFromTheScreensEdge)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}, .graphics = true});
    const Vector3 wheelAt{9, 0, -6};
    yard.Place("wheel", wheelAt);
    // The player stands to the west of the wheel and looks further west, so the wheel is at their
    // back and the mark has to go to the edge of the screen.
    yard.GoTo({-8, 0, -16});
    yard.LookAt({-20, 1.5f, -16});
    yard.FallNight();
    ASSERT_TRUE(game.RunUntil([&] { return yard.Sees("Critters are biting your"); }, 60, WaitingFrame));
    const auto notice = MachineNotice::Instance();
    EXPECT_TRUE(notice->MarkIsAtTheEdge()) << "the wheel is behind the player";
    yard.SaveFrame("night_banner_mark_at_the_edge");

    // Turning the way that the mark points brings the wheel into sight, and the mark onto it.
    for (int turn = 0; turn < 60 && notice->MarkIsAtTheEdge(); ++turn) {
        // The mark's turn about z gives the way to go. At 0 degrees the mouse moves by (30, 0), to
        // the right; at 90 degrees by (0, 30), upwards.
        const float angle = notice->mark->transform->LocalRotation().EulerAngles().z * Mathf::Deg2Rad;
        yard.MoveMouseBy(Vector2{std::cos(angle), std::sin(angle)} * 30);
        // Two frames, so that the turn is made and the mark has followed before its angle is read
        // again.
        game.Step(2);
    }
    ASSERT_FALSE(notice->MarkIsAtTheEdge());
    const Vector3 seen = Camera::Main()->WorldToViewportPoint(wheelAt);
    // A point behind the camera can also have viewport coordinates within the screen, so depth is
    // checked before x. After that, x may lie anywhere from 0.05 to 0.95.
    EXPECT_GT(seen.z, 0);
    EXPECT_NEAR(seen.x, 0.5f, 0.45f);
    yard.SaveFrame("night_banner_mark_over_the_machine");
}

}  // namespace
}  // namespace cw
