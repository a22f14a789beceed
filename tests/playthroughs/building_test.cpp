/*
 * Plays through building: a test picks a plan from the collection, aims, clicks, and then reads
 * the on-screen text and the placed objects to learn whether a piece went down or was refused.
 * Builder does the aiming and clicking, PieceAt and ExpectPiece find a piece by its position, and
 * HoldsMallet and GhostIsDrawn tell what the player sees in hand. A chosen plan stays chosen after
 * a click or a refusal, so one choice can serve several attempts until the pieces run out or
 * something ends the placing.
 */
#include "economy/building/grid_placement_manager.h"
#include "economy/building/placed_object.h"
#include "economy/building/placement_ghost.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/assets/resources.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "playthroughs/yard.h"

namespace cw {
namespace {

constexpr Vector3 PorchFront{14.5f, 0, 3};
// These are the exact spots where the pieces are expected to stand, not just points to aim at:
// PieceAt accepts a difference of less than 0.001, so a point that placing would shift any further
// is never found.
constexpr Vector3 OnFloor{13.5f, 0, 7}, OnWall{15.5f, 2, 9}, OnCeiling{14.5f, 3.5f, 7};

class Builder : public YardPlayer {
public:
    using YardPlayer::YardPlayer;

    // Clicks once and checks nothing, so it serves for refusals as well as for pieces that go
    // down. A plan has to be chosen beforehand.
    void BuildAt(Vector3 point)
    {
        LookAt(point);
        Press(KeyCode::Mouse0);
    }
};

// Searches all placed pieces and returns the first within 0.001 of the point, or null if there is
// none, so it also serves as a yes-or-no test.
Ref<PlacedObject> PieceAt(Vector3 point)
{
    for (const Ref<PlacedObject>& piece : FindObjectsOfType<PlacedObject>())
        if (Vector3::Distance(piece->transform->Position(), point) < 0.001f)
            return piece;
    return nullptr;
}

void ExpectPiece(Vector3 point, Vector3 up, Vector3 forward, const char* paint)
{
    const auto piece = PieceAt(point);
    // A fatal assertion leaves only this helper and not the calling test. It is needed here
    // because the next lines go through the piece.
    ASSERT_TRUE(piece) << paint;
    EXPECT_THAT(piece->transform->Up(), IsNear(up, 0.001f));
    EXPECT_THAT(piece->transform->Forward(), IsNear(forward, 0.001f));
    // Full size matters after a restart in mid-pop: a piece must not come back at the scale it had
    // at that moment.
    EXPECT_EQ(piece->transform->LocalScale(), Vector3::One);
    // The paint is read from the renderer's own property block and compared with the colour of the
    // material of that name.
    EXPECT_EQ(piece->targetRenderer->propertyBlock.Get<Color>(Material::ColorId),
              Resources::Load<Material>(paint)->color);
}

// Judged indirectly: the home view is active and no ghost exists, since a chosen plan brings a
// ghost with it.
bool HoldsMallet()
{
    return PlayerInteractionController::Instance()->IsHomeViewActive() && !FindObjectOfType<PlacementGhost>();
}

TEST_F(Playthrough, BuildingPutsTurnedAndPaintedPiecesOnFloorWallAndCeiling)
{
    Builder yard{game};
    yard.Start({.money = 25});
    for (const char* plan : {"slab_plan", "pointer_plan", "lantern_plan"})
        yard.Buy(plan);
    yard.CollectDelivery();
    yard.GoTo(PorchFront);

    yard.ChooseFromCollection("slab_plan");
    EXPECT_TRUE(yard.Sees("Pieces left: 20"));
    // This single turn is what the check after the restart sees as the slab facing left.
    yard.Press(KeyCode::R);
    yard.BuildAt(OnFloor);

    yard.ChooseFromCollection("pointer_plan");
    yard.Press(KeyCode::C);
    yard.Press(KeyCode::R);
    yard.Press(KeyCode::R);
    yard.BuildAt(OnCeiling);
    EXPECT_TRUE(yard.Sees("It cannot go on a ceiling"));
    // The refused click leaves the ghost in place but invalid, and the same pointer then goes onto
    // the wall without being chosen again.
    EXPECT_FALSE(FindObjectOfType<PlacementGhost>()->IsValid());
    yard.BuildAt(OnWall);

    yard.ChooseFromCollection("lantern_plan");
    yard.Press(KeyCode::C);
    EXPECT_TRUE(yard.Sees("Colour: Yellow [C]"));
    yard.BuildAt(OnCeiling);
    // 20 pieces less slab, pointer and lantern make 17; the refusal on the ceiling has cost none.
    EXPECT_TRUE(yard.Sees("Pieces left: 17"));

    // In the middle of the lantern's pop.
    yard.Restart();
    game.Run(0.2f);
    // The lantern was still chosen at the restart. The choice does not come back with the game,
    // whereas the count of pieces does.
    EXPECT_TRUE(HoldsMallet());
    EXPECT_EQ(GridPlacementManager::Instance()->Count(), 17);
    ExpectPiece(OnFloor, Vector3::Up, Vector3::Left, "wood");
    ExpectPiece(OnWall, Vector3::Back, Vector3::Down, "red");
    ExpectPiece(OnCeiling, Vector3::Down, Vector3::Forward, "yellow");

    yard.Demolish(PieceAt(OnFloor)->gameObject);
    yard.Restart();
    // One of three pieces was demolished, and the second restart must not bring it back.
    EXPECT_EQ(FindObjectsOfType<PlacedObject>().size(), 2u);
}

TEST_F(Playthrough, BuildingIsRefusedOnATakenCellAndWhenThePiecesRunOut)
{
    Builder yard{game};
    yard.Start({.owned = {"block_plan"}});
    yard.GoTo({0, 0, -9});
    yard.LookAt({0, 40, -6});
    yard.ChooseFromCollection("block_plan");
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(yard.Sees("Aim at a surface"));
    EXPECT_FALSE(FindObjectOfType<PlacedObject>()) << "nothing but sky has been aimed at";

    yard.BuildAt({0, 0, -6});
    // This spot is 0.6 to the side and 0.6 nearer than the first block, which is still close
    // enough to collide with it.
    yard.BuildAt({0.6f, 0, -6.6f});
    EXPECT_TRUE(yard.Sees("Another piece is in the way"));
    EXPECT_TRUE(yard.Sees("Pieces left: 19"));
    yard.BuildAt({0, 1, -6});
    EXPECT_TRUE(PieceAt({0, 1, -6})) << "blocks stack";

    // From far to near, so that no block hides the next spot.
    for (const float z : {-6.f, -7.f, -8.f})
        for (const float x : {-6.f, -4.5f, -3.f, 6.f, 4.5f, 3.f})
            yard.BuildAt({x, 0, z});
    // The stack of two and three rows of six make 20, which uses up the plan exactly; the last
    // piece also ends the placing.
    EXPECT_EQ(FindObjectsOfType<PlacedObject>().size(), 20u);
    EXPECT_TRUE(HoldsMallet());

    yard.ChooseFromCollection("block_plan");
    game.Step();
    EXPECT_TRUE(yard.Sees("No pieces left"));
    EXPECT_TRUE(HoldsMallet());
}

// A ghost can exist with all its renderers off, so finding the object is not enough: at least one
// renderer has to be active.
bool GhostIsDrawn()
{
    const auto ghost = FindObjectOfType<PlacementGhost>();
    return ghost &&
           std::ranges::any_of(ghost->renderers, [](const Ref<Renderer>& each) { return each->IsActiveAndEnabled(); });
}

TEST_F(Playthrough, BlocksAreRefusedWhereTheyWouldOverlapAnythingSolidAndTheGhostSaysWhy)
{
    // The delivery pad's mast stands at (10, -22), half a metre thick.
    constexpr Vector3 besideTheMast{10.5f, 0, -21.5f}, clearGround{13.5f, 0, -18.5f};
    Builder yard{game};
    // The tests that save frames or ask whether the ghost is drawn start with graphics on.
    yard.Start({.owned = {"block_plan"}, .graphics = true});
    yard.GoTo({12.5f, 0, -18});
    yard.ChooseFromCollection("block_plan");

    // The mast reaches to x 10.25 and z -21.5 - 0.25, so a block centred here cuts into its corner
    // once it extends more than a quarter of a metre from its middle.
    yard.BuildAt(besideTheMast);
    EXPECT_TRUE(yard.Sees("Something is in the way"));
    EXPECT_FALSE(FindObjectOfType<PlacementGhost>()->IsValid());
    yard.SaveFrame("block_refused_beside_the_mast");
    EXPECT_FALSE(FindObjectOfType<PlacedObject>());

    // Aimed past everything, the ghost does not stay behind where the crosshair was.
    yard.LookAt(clearGround);
    game.Run(0.5f);
    // Seeing the ghost drawn here first gives its disappearance below a meaning.
    EXPECT_TRUE(GhostIsDrawn());
    EXPECT_THAT(FindObjectOfType<PlacementGhost>()->TargetPosition(), IsNear(clearGround, 0.01f));
    yard.LookAt(SimulatedPlayer::Position() + Vector3{0, 60, -5});
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(yard.Sees("Aim at a surface nearby"));
    EXPECT_FALSE(GhostIsDrawn());
    EXPECT_FALSE(FindObjectOfType<PlacedObject>());

    // The plan has outlasted both refusals and builds as soon as the aim is good again.
    yard.BuildAt(clearGround);
    EXPECT_TRUE(PieceAt(clearGround));
}

// Machines keep off the shop's counter and the delivery pad; blocks, which could wall them in as well, do too.
TEST_F(Playthrough, BlocksKeepOffTheShopsCounterAndTheDeliveryPadAndTheGhostSaysWhy)
{
    constexpr Vector3 beforeTheCounter{8.5f, 0, -18.5f}, onThePad{6.5f, 0, -22.5f};
    Builder yard{game};
    yard.Start({.owned = {"block_plan", "block_plan"}, .graphics = true});
    for (const Vector3 point : {beforeTheCounter, onThePad}) {
        yard.GoTo(point + Vector3{-3, 0, 3});
        yard.ChooseFromCollection("block_plan");
        yard.BuildAt(point);
        EXPECT_TRUE(yard.Sees("Keep the shop's counter and the delivery pad clear")) << testing::PrintToString(point);
        EXPECT_FALSE(FindObjectOfType<PlacedObject>()) << "a block stands at " << testing::PrintToString(point);
        // The coordinates in the name keep the second round from overwriting the first round's
        // picture.
        yard.SaveFrame(Format("block_refused_at_{}_{}", point.x, point.z));
        // A right click ends the placing, so the next round starts from the mallet.
        yard.Press(KeyCode::Mouse1);
    }
}

// The fence at the yard's end was drawn but not solid: the crosshair went through it, and so did the blocks.
TEST_F(Playthrough, BlocksAimedAtTheFenceShowWhereTheCrosshairMeetsItAndAreRefused)
{
    constexpr Vector3 rail{-6.3f, 0.95f, -36};
    Builder yard{game};
    yard.Start({.owned = {"block_plan"}, .graphics = true});
    yard.GoTo({-6, 0, -33});
    yard.ChooseFromCollection("block_plan");
    yard.BuildAt(rail);
    game.Run(0.5f);
    yard.SaveFrame("block_at_the_fence");
    ASSERT_TRUE(GhostIsDrawn());
    // If the aim passed through the fence, the target would land well beyond the rail, further off
    // than this half metre.
    EXPECT_LT(Vector3::Distance(FindObjectOfType<PlacementGhost>()->TargetPosition(), rail), 0.5f);
    EXPECT_TRUE(yard.Sees("Something is in the way"));
    EXPECT_FALSE(FindObjectOfType<PlacedObject>());
}

TEST_F(Playthrough, BuildingEndsOnARightClickAPanelTakeOffAndNightfall)
{
    Builder yard{game};
    yard.Start({.owned = {"ramp_plan"}});
    for (const KeyCode key : {KeyCode::Mouse1, KeyCode::Tab}) {
        yard.ChooseFromCollection("ramp_plan");
        // Without a ghost to begin with, the mallet after the key press would prove nothing.
        ASSERT_FALSE(HoldsMallet());
        yard.Press(key);
        EXPECT_TRUE(HoldsMallet());
    }
    yard.Press(KeyCode::Tab);
    yard.ChooseFromCollection("ramp_plan");
    yard.Use("Flyer pad/Desk");
    // At the desk only the end of placing is checked; the mallet is expected once F has been
    // pressed.
    EXPECT_FALSE(GridPlacementManager::Instance()->IsPlacing());
    yard.Press(KeyCode::F);
    EXPECT_TRUE(HoldsMallet());

    yard.ChooseFromCollection("ramp_plan");
    yard.FallNight();
    EXPECT_FALSE(GridPlacementManager::Instance()->IsPlacing());
    // After nightfall the choice itself has no effect, so nothing needs to be ended.
    yard.ChooseFromCollection("ramp_plan");
    EXPECT_FALSE(GridPlacementManager::Instance()->IsPlacing());
}

}  // namespace

}  // namespace cw
