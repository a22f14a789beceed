#include "economy/building/grid_placement_manager.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/shop/item_store.h"
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "interaction/weapons/gun.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "playthroughs/factory_player.h"
#include "support/factory_builder.h"
#include "world/daynight/day_night_cycle.h"
#include "world/machines/creature_catcher.h"

namespace cw {
namespace {

/// How long the tester held the button at the race desk: long enough for the popper to fire four times.
constexpr float LongClick = 1;

int Magazine()
{
    return Gun::Instance()->MagazineAmmo();
}

void Nightfall()
{
    DayNightCycle::Instance()->SetNight();
}

TEST_F(Playthrough, HandsPutACritterDownByAMachineWithoutOfferingToDemolishIt)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    yard.CatchCritter();
    yard.GoTo(wheel->transform->Position(), 2.5f);
    yard.LookAt({0, 1, -8});
    game.Step(2);
    EXPECT_TRUE(yard.Sees("put the critter down"));
    EXPECT_FALSE(yard.Shows("Hold to demolish"));

    yard.Hold(KeyCode::Q, 2.5f);
    EXPECT_FALSE(Hands::AreFull());
    EXPECT_TRUE(wheel) << "the press that put the critter down went on to demolish";
    EXPECT_TRUE(yard.Sees("Hold to demolish"));
    yard.Hold(KeyCode::Q, 2.1f);
    EXPECT_FALSE(wheel);
}

TEST_F(Playthrough, HandsClickAWorldButtonAloneByDayAndAtNight)
{
    YardPlayer yard{game};
    yard.Start({.money = 100});
    int swings = 0;
    AudioSystem::Get().started.AddListener(nullptr, [&](Ref<AudioClip> clip) { swings += clip->Name() == "whoosh"; });
    yard.GoTo({27, 0, -13.9f});
    const auto more = yard.WorldPositionOf("Betting/More");

    yard.LookAt(more);
    yard.Press(KeyCode::Mouse0);
    EXPECT_EQ(yard.Read("Betting/Bet"), "10");
    EXPECT_EQ(swings, 0) << "the mallet swung at the button too";

    Nightfall();
    game.Run(0.5f);
    ASSERT_TRUE(PlayerInteractionController::Instance()->IsNightViewActive());
    yard.LookAt(more);
    yard.Hold(KeyCode::Mouse0, LongClick);
    EXPECT_EQ(yard.Read("Betting/Bet"), "15");
    EXPECT_EQ(Magazine(), 12) << "the popper fired at the button too";
}

TEST_F(Playthrough, HandsKeepACarriedCritterWhenOneToolIsOpenedFromAnother)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"belt", "wheel"}});
    yard.CatchCritter();
    const Vector3 spot{4, 0, -8};
    yard.GoTo(spot + Vector3{0, 0, -3});
    yard.LookAt(spot);
    yard.ChooseFromCollection("belt");
    yard.ChooseFromCollection("wheel");
    Nightfall();
    game.Run(0.5f);
    yard.LookAt(spot);
    game.Step(3);
    yard.Press(KeyCode::Mouse0);
    game.Run(0.5f);
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 2) << "the wheel was placed at night";
    EXPECT_TRUE(PlayerInteractionController::Instance()->IsNightViewActive());

    DayNightCycle::Instance()->SetDay();
    game.Run(0.5f);
    EXPECT_TRUE(Hands::AreFull());
}

TEST_F(Playthrough, HandsSayTheyAreFullAtACatchWhileACritterWaitsUnderATool)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"catcher", "belt"}});
    const auto catcher = yard.Place("catcher", {-22, 0, -14})->GetComponent<CreatureCatcher>();
    ASSERT_TRUE(game.RunUntil([&] { return catcher->Holding(); }, 90, 0.05f));
    yard.CatchCritter();
    yard.ChooseFromCollection("belt");
    yard.Use(catcher->gameObject);
    EXPECT_THAT(yard.Prompt(), testing::HasSubstr("Your hands are full"));
    EXPECT_TRUE(catcher->Holding()) << "the press took the catch";
    EXPECT_TRUE(PlayerInteractionController::Instance()->IsCarryingUnderATool());
}

TEST_F(Playthrough, HandsAreToldWhenNightfallEndsAHalfMadeJobAndItsClickFiresNothing)
{
    FactoryPlayer yard{game};
    yard.Start({.owned = {"belt", "block_plan"}});
    const auto first = FactoryBuilder::Place("pass_through", {-3, 0, -8});
    FactoryBuilder::Place("pass_through", {3, 0, -8});
    yard.ChooseFromCollection("belt");
    yard.AimAtPort(first, "Out");
    yard.Press(KeyCode::Mouse0);
    ASSERT_EQ(FindObjectsOfType<SplineConveyor>().size(), 1u);

    // Pressed on a port that cannot finish the belt, and let go only after the gun is out.
    yard.AimAtPort(first, "In");
    yard.KeyDown(KeyCode::Mouse0);
    game.Step(2);
    Nightfall();
    game.Run(LongClick);
    yard.KeyUp(KeyCode::Mouse0);
    game.Run(0.3f);
    EXPECT_TRUE(PlayerInteractionController::Instance()->IsNightViewActive());
    EXPECT_TRUE(FindObjectsOfType<SplineConveyor>().empty());
    EXPECT_TRUE(yard.Sees("Night fell before the belt was laid"));
    EXPECT_EQ(Magazine(), 12);
    yard.Press(KeyCode::Mouse0);
    EXPECT_EQ(Magazine(), 11) << "a click after the swap fires";

    DayNightCycle::Instance()->SetDay();
    game.Run(0.5f);
    yard.ChooseFromCollection("block_plan");
    ASSERT_TRUE(GridPlacementManager::Instance()->IsPlacing());
    Nightfall();
    game.Run(0.5f);
    EXPECT_FALSE(GridPlacementManager::Instance()->IsPlacing());
    EXPECT_TRUE(yard.Sees("Night fell before the piece was placed"));
}

}  // namespace
}  // namespace cw
