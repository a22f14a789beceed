/*
 * Checks that the collection's slots keep their places on the screen when kinds run out, arrive or
 * are restored from storage, and that a press is refused before the shop and on the delivery pad.
 * Places are compared as screen points, taken while the collection is open, and then clicked
 * blindly to see what really lies there.
 */
#include "economy/collection/collection_display.h"
#include "economy/shop/item_store.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui_node.h"
#include "playthroughs/yard.h"
#include "world/creatures/damageable.h"

namespace cw {
namespace {

/// Where a slot of the open collection is on the screen.
Vector2 PlaceOf(std::string_view slot)
{
    // Maps the slot's rectangle to the surface and takes its centre, a point that ClickAt can use.
    // The collection must be open and the slot present, since the found object is used unchecked.
    const auto node = UiNode::Of(*GameObject::Find(Format("Collection/Factory/{}", slot)));
    return node->toSurface.Map(node->rect).Center();
}

TEST_F(Playthrough, ACollectionSlotKeepsItsPlaceWhileItsKindIsOwnedThroughNewKindsAndRestarts)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .unlocked = {"press"}, .owned = {"sell_container", "belt"}});
    yard.Press(KeyCode::Tab);
    const Vector2 beltPlace = PlaceOf("Belt slot");
    yard.Press(KeyCode::Escape);

    // The bin runs out and the press arrives, taking the bin's place; the belt stays where it was.
    yard.Place("sell_container", {0, 0, -8});
    yard.Buy("press");
    yard.CollectDelivery();
    yard.Press(KeyCode::Tab);
    EXPECT_EQ(PlaceOf("Belt slot"), beltPlace);
    yard.Press(KeyCode::Escape);

    yard.Restart();
    yard.Press(KeyCode::Tab);
    EXPECT_EQ(PlaceOf("Belt slot"), beltPlace);
    yard.ClickAt(beltPlace);
    game.Step(2);
    // A belt is taken up as a tool and not as an item to place, hence the opposite check on the
    // store.
    EXPECT_TRUE(GameObject::Find("Belt tool")) << "the click on the belt's place took something else";
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
}

TEST_F(Playthrough, StoredCollectionPlacesThatNameAKindTwiceOrOnAnotherShelfMoveNoSlot)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"press", "sell_container", "belt"}});
    // Five entries for three owned kinds: the press is named twice, and the bin stands under
    // Building as well as under Factory, where its slot is looked up.
    PlayerPrefs::SetString(CollectionDisplay::PlacesKey,
                           "Factory/press,Factory/press,Building/sell_container,Factory/belt,Factory/sell_container");
    PlayerPrefs::Save();
    yard.Restart();
    yard.Press(KeyCode::Tab);
    const Vector2 beltPlace = PlaceOf("Belt slot");
    const Vector2 binPlace = PlaceOf("Sell bin slot");
    yard.Press(KeyCode::Escape);

    // Placing the only press uses up its kind. The belt and the bin must not move up into the gap.
    yard.Place("press", {0, 0, -8});
    yard.Press(KeyCode::Tab);
    EXPECT_EQ(PlaceOf("Belt slot"), beltPlace);
    EXPECT_EQ(PlaceOf("Sell bin slot"), binPlace);
    yard.ClickAt(binPlace);
    game.Step(2);
    EXPECT_TRUE(ItemStore::Instance()->IsPlacing()) << "the click on the bin's place took something else";
}

TEST_F(Playthrough, NoMachineStandsBeforeTheShopOrOnTheDeliveryPad)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"press"}, .graphics = true});
    const auto machines = [] { return FindObjectsOfType<Damageable>().size(); };
    // The yard may already hold damageable things, so refusals are measured against this count and
    // not against zero.
    const std::size_t before = machines();
    const std::pair<Vector3, const char*> keptClear[] = {
        {{8, 0, -19.5f}, "Keep the shop's counter and the delivery pad clear"},
        {{5.6f, 0, -22}, "Keep the shop's counter and the delivery pad clear"},
    };
    for (const auto& [point, reason] : keptClear) {
        yard.GoTo(point + Vector3{0, 0, -3});
        yard.ChooseFromCollection("press");
        yard.LookAt(point);
        game.Step(3);
        EXPECT_TRUE(yard.Sees(reason)) << point.x << ", " << point.z;
        yard.SaveFrame(Format("kept_clear_{}_{}", point.x, point.z));
        yard.Press(KeyCode::Mouse0);
        EXPECT_EQ(machines(), before) << "a press stands at " << point.x << ", " << point.z;
        yard.Press(KeyCode::Escape);
        yard.Press(KeyCode::Escape);
    }
    // The only press can still be placed here, so the refusals have not used it up.
    yard.Place("press", {3, 0, -19});
    yard.OpenShop();
    EXPECT_TRUE(GameObject::Find("Panels/Shop")) << "the shop opens from its counter";
}

}  // namespace
}  // namespace cw
