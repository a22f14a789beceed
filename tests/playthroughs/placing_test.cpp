// Machines taken from the collection: where their preview may go, and what a player is told when it may not.

#include "economy/shop/item_store.h"
#include "interaction/controller/player_interaction_controller.h"
#include "interaction/weapons/gun.h"
#include "playthroughs/yard.h"
#include "world/creatures/damageable.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

// Free floor that the other spots are measured from: 0.9 beside a wheel standing here is too
// close, and 3 is far enough.
constexpr Vector3 BuildFloor{0, 0, -8};
constexpr Vector3 Lamp{3.2f, 0, -12.6f};

// Counts what can be damaged, which is how these tests tell a placed machine from one that was
// refused.
std::size_t Machines()
{
    return FindObjectsOfType<Damageable>().size();
}

/// With a wheel on the build floor and a second one chosen from the collection. Returns how many machines stand.
std::size_t PlaceAWheelAndChooseAnother(YardPlayer& yard)
{
    // Two wheels, one to stand and one to hold. An owned count of 1 therefore means that the
    // second is not placed yet.
    yard.Start({.owned = {"wheel", "wheel"}});
    yard.Place("wheel", BuildFloor);
    // Counted before the second wheel is chosen, so its preview cannot be part of the number.
    const std::size_t standing = Machines();
    yard.ChooseFromCollection("wheel");
    return standing;
}

TEST_F(Playthrough, PlacingSaysBesideARedPreviewWhyItCannotGoThere)
{
    YardPlayer yard{game};
    const std::size_t standing = PlaceAWheelAndChooseAnother(yard);

    struct Spot {
        const char* what;
        Vector3 point;
        const char* reason;
    };
    // One spot for each reason. The reasons must differ, or a text left over from the spot before
    // would pass for the right one.
    const Spot refused[] = {
        {"beside the first wheel", BuildFloor + Vector3{0.9f, 0, 0}, "Too close to a machine"},
        {"on a lamp post", Lamp + Vector3{0, 1.5f, 0}, "Not on the floor"},
        {"in the sky", BuildFloor + Vector3{0, 40, 20}, "Out of reach"},
    };
    for (const Spot& spot : refused) {
        yard.LookAt(spot.point);
        // Lets the preview move to the new aim and its reason change before either is checked.
        game.Step(3);
        EXPECT_TRUE(yard.Sees(spot.reason)) << spot.what;
        yard.Press(KeyCode::Mouse0);
        EXPECT_EQ(Machines(), standing) << "placed " << spot.what;
    }

    // The same wheel on a free spot: the reasons must go and the click must count, so the refusals
    // above were due to the spot alone.
    yard.LookAt(BuildFloor + Vector3{3, 0, 0});
    game.Step(3);
    for (const Spot& spot : refused)
        EXPECT_FALSE(yard.Shows(spot.reason)) << "still said after aiming " << spot.what;
    yard.Press(KeyCode::Mouse0);
    EXPECT_EQ(Machines(), standing + 1);
}

TEST_F(Playthrough, PlacingIsEndedByNightfallWhichSaysSoAndKeepsTheMachine)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    yard.GoTo(BuildFloor + Vector3{0, 0, -3});
    yard.ChooseFromCollection("wheel");
    yard.LookAt(BuildFloor);
    game.Step(3);
    // Without a placement under way, nightfall would have nothing to end and the checks below
    // would pass idly.
    ASSERT_TRUE(ItemStore::Instance()->IsPlacing());
    const std::size_t standing = Machines();

    DayNightCycle::Instance()->SetNight();
    game.Run(0.5f);
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
    EXPECT_TRUE(yard.Sees("Night fell before the machine was placed"));
    EXPECT_TRUE(PlayerInteractionController::Instance()->IsNightViewActive());
    yard.LookAt(BuildFloor);
    yard.Press(KeyCode::Mouse0);
    // The magazine holds 12, so 11 shows that this one click reached the gun.
    EXPECT_EQ(Gun::Instance()->MagazineAmmo(), 11) << "the click went to the preview, not the gun";
    EXPECT_EQ(Machines(), standing) << "a machine was placed at night";
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
}

TEST_F(Playthrough, PlacingRefusesAClickInTheFrameThePreviewSwingsOntoAMachine)
{
    YardPlayer yard{game};
    const std::size_t standing = PlaceAWheelAndChooseAnother(yard);
    // First a free spot, so that the preview was allowed in the last frame before it swings.
    yard.LookAt(BuildFloor + Vector3{3, 0, 0});
    game.Step(3);
    ASSERT_FALSE(yard.Shows("Too close to a machine"));

    yard.LookAt(BuildFloor + Vector3{0.9f, 0, 0});
    // No frame is run between the turn and the click. A placement that trusted the last frame's
    // answer would put the wheel against the first one, so the new spot has to be judged in the
    // frame of the click itself.
    yard.Press(KeyCode::Mouse0);
    game.Step(3);
    EXPECT_EQ(Machines(), standing) << "placed against the first wheel";
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);

    // As quick a click on a free spot is not lost.
    yard.LookAt(BuildFloor + Vector3{-3, 0, 0});
    yard.Press(KeyCode::Mouse0);
    game.Step(3);
    EXPECT_EQ(Machines(), standing + 1);
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 0);
}

}  // namespace
}  // namespace cw
