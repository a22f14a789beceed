#include "economy/shop/item_store.h"
#include "platform/ui/ui_node.h"
#include "playthroughs/yard.h"

namespace cw {
namespace {

/// Where a slot of the open collection is on the screen.
Vector2 PlaceOf(std::string_view slot)
{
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
    EXPECT_TRUE(GameObject::Find("Belt tool")) << "the click on the belt's place took something else";
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
}

}  // namespace
}  // namespace cw
