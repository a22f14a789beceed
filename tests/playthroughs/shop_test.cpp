#include "economy/shop/item_store.h"
#include "playthroughs/yard.h"

namespace cw {

TEST_F(Playthrough, SeveralPurchasesPileUpAndAWheelCannotStandInAnother)
{
    YardPlayer yard{game};
    yard.Start({.money = 100});
    yard.Buy("wheel", 3);
    EXPECT_EQ(yard.Money(), 10);
    yard.CollectDelivery();
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 3);

    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    EXPECT_THAT(wheel->transform->Position(), IsNear(Vector3{0, 0, -8}, 0.05f));
    EXPECT_THROW(yard.Place("wheel", {1, 0, -8}), std::runtime_error);
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 2);
}

}  // namespace cw
