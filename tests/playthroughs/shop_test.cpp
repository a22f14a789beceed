#include "economy/shop/item_store.h"
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "playthroughs/yard.h"
#include "world/creatures/wandering_creature.h"
#include "world/daynight/day_night_cycle.h"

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

TEST_F(Playthrough, PanelsSilenceTheHandsAndPlacingKeepsTheCarriedCritter)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel", "wheel"}});
    int swings = 0;
    AudioSystem::Get().started.AddListener(nullptr, [&](Ref<AudioClip> clip) { swings += clip->Name() == "whoosh"; });
    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    game.Step(2);
    EXPECT_EQ(swings, 0);

    yard.CatchCritter();
    yard.GoTo(wheel->transform->Position(), 2);
    yard.LookAt({0, 1, -8});
    yard.Press(KeyCode::Tab);
    EXPECT_NE(Cursor::LockState(), CursorLockMode::Locked);
    yard.Press(KeyCode::E);
    yard.Hold(KeyCode::Q, 2.5f);
    EXPECT_TRUE(Hands::AreFull());
    ASSERT_TRUE(wheel);

    // Q turns the preview now, and pausing gives the placement up.
    yard.Click("Critter wheel slot");
    yard.Hold(KeyCode::Q, 2.5f);
    EXPECT_TRUE(wheel);
    yard.Press(KeyCode::Escape);
    yard.Click("Resume");
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
    EXPECT_TRUE(Hands::AreFull());
    yard.Use(wheel);
    EXPECT_FALSE(Hands::AreFull());
}

TEST_F(Playthrough, DuskDuringAPlacementPutsNoToolInTheHands)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    const auto hands = PlayerInteractionController::Instance();
    yard.ChooseFromCollection("wheel");
    DayNightCycle::Instance()->SetNight();
    game.Run(0.5f);
    EXPECT_EQ(hands->GetCurrentViewMode(), InteractionViewMode::None);

    yard.Press(KeyCode::Escape);
    yard.Click("Resume");
    game.Run(0.5f);
    EXPECT_EQ(hands->GetCurrentViewMode(), InteractionViewMode::Night);
}

TEST_F(Playthrough, CrittersWalkRoundANewWheelAndNoneIsStrandedUnderIt)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    const auto critter = Instantiate(Resources::LoadPrefab("creatures/critter"), {0, 0, -8}, Quaternion::Identity);
    const auto creature = critter->GetComponent<WanderingCreature>();
    creature->SetEnabled(false);
    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    game.Run(2);

    const Bounds footprint = wheel->GetComponent<Collider>()->GetBounds();
    for (const Vector3 goal : {Vector3{0, 0, -4}, {0, 0, -11}}) {
        creature->agent->SetDestination(goal);
        EXPECT_TRUE(game.RunUntil(
            [&] {
                EXPECT_FALSE(footprint.Contains(critter->transform->Position().WithY(0.5f)));
                return Vector3::Distance(critter->transform->Position(), goal) < 1;
            },
            10));
    }
}

}  // namespace cw
