/*
 * Checks the grid arithmetic on its own, then the placement of pieces through a manager, its ghost
 * and its count of pieces. In the fixture, Begin creates the manager and starts placing, and
 * ConfirmAt sends the ghost to a point and confirms in the same frame. A confirmed piece takes one
 * from the count, which starts at 20 unless some was earned before, and a refused one takes
 * nothing.
 */
#include "economy/building/grid_placement_manager.h"
#include "economy/building/placeable_definition.h"
#include "economy/building/placed_object.h"
#include "economy/building/placement_ghost.h"
#include "economy/building/placement_overlap_sensor.h"
#include "platform/assets/resources.h"
#include "platform/input/input.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/node.h"
#include "support/game_test.h"

namespace cw {
namespace {

TEST(GridMath, RoundsHalvesToEven)
{
    // 2.5 goes to 2, -0.5 to 0 and 3.5 to 4. In the next line a height of 0.5 would round to 0 by
    // itself, but the offset along the normal lifts it to 1.
    EXPECT_EQ(GridMath::WorldToCell({2.5f, -0.5f, 3.5f}, 1), (Vector3Int{2, 0, 4}));
    EXPECT_EQ(GridMath::SnapWithNormalOffset({0.5f, 0.5f, 0.2f}, Vector3::Up, 1), Vector3::Up);
    EXPECT_EQ(GridMath::NextYaw(260), 0);
}

TEST(GridMath, TurnsTheMountAxisIntoEverySurface)
{
    using enum MountAxis;
    for (const MountAxis axis : {Down, Up, Back, Forward, Left, Right})
        for (const Vector3 normal : {Vector3::Up, Vector3::Down, Vector3::Left, Vector3::Forward}) {
            // The mount axis has to point into the surface, against its normal. The spin axis
            // points up on a wall. On a floor or ceiling up is parallel to the normal and gives no
            // direction, so forward takes its place.
            const Quaternion rotation = GridMath::SurfaceRotation(normal, axis, SpinReference::Auto, nullptr, 0);
            EXPECT_THAT(rotation * GridMath::MountVector(axis), IsNear(-normal, 0.001f));
            const Vector3 reference = normal.y == 0 ? Vector3::Up : Vector3::Forward;
            EXPECT_THAT(rotation * GridMath::LocalSpinAxis(axis), IsNear(reference, 0.001f));
        }
    EXPECT_THAT(GridMath::SurfaceRotationFromForward(Vector3::Up, Vector3::Right, 90) * Vector3::Forward,
                IsNear(Vector3::Forward, 0.001f));
}

class Building : public GameTest {
protected:
    Ref<GridPlacementManager> manager;

    /// Without ray masks or a ground plane the ghost goes only where a test sends it.
    void Begin(const char* piece)
    {
        manager = game.Add<GridPlacementManager>("- {name: Builder, components: {Camera: {}, GridPlacementManager: "
                                                 "{secondaryRayMask: Nothing, useGroundPlane: false}}}");
        manager->BeginPlacement(Resources::Load<PlaceableDefinition>(piece));
    }

    bool ConfirmAt(Vector3 point)
    {
        // No frame passes between these two calls, so the ghost has had no time to travel to the
        // target.
        manager->Ghost()->SetTargetPosition(point);
        return manager->ConfirmPlacement();
    }
};

TEST_F(Building, TestsTheTargetAndNotWhereTheGhostStillIs)
{
    Begin("block");
    EXPECT_TRUE(ConfirmAt({0, 0, 5}));
    EXPECT_FALSE(ConfirmAt({0, 0, 5}));
    EXPECT_TRUE(ConfirmAt({1, 0, 5})) << "neighbours may touch";
    // The ghost itself stands in free space here, while the target is taken. Judging by the ghost
    // would let the piece through.
    manager->Ghost()->SnapToPosition({9, 0, 9});
    game.Step(3);
    EXPECT_FALSE(ConfirmAt({0, 0, 5}));
    EXPECT_EQ(manager->Count(), 18);
}

TEST_F(Building, TurnedSlabIsBlockedOnlyAlongItsLengthAndNotByWhatWasDestroyed)
{
    Begin("slab");
    manager->RotateClockwise();
    ASSERT_TRUE(ConfirmAt({0, 0, 5}));
    // Taken while it is the first piece placed, so that there is no other to find.
    const auto first = FindObjectOfType<PlacedObject>();
    EXPECT_TRUE(ConfirmAt({1, 0, 5}));
    // The turned slab lies along z, so 1.5 further along z still overlaps, while 1 to the side did
    // not.
    EXPECT_FALSE(ConfirmAt({0, 0, 6.5f}));
    game.Step(3);
    EXPECT_FALSE(manager->Ghost()->IsValid());

    // The ghost still waits at the refused place. The sensor has to forget a piece that was
    // destroyed while touching it.
    Destroy(first->gameObject);
    game.Step(3);
    EXPECT_TRUE(manager->Ghost()->sensor->IsEmpty());
    EXPECT_TRUE(manager->Ghost()->IsValid());
}

TEST_F(Building, SpendsNothingOnAPieceWithoutAPrefab)
{
    Begin("block");
    // It borrows a preview, so a ghost can be shown, but it has no prefab to place.
    PlaceableDefinition sketch;
    sketch.previewPrefab = manager->CurrentDefinition()->previewPrefab;
    manager->BeginPlacement(sketch);
    EXPECT_FALSE(ConfirmAt({0, 0, 5}));
    EXPECT_EQ(manager->Count(), 20);
}

TEST_F(Building, CountEarnedWithoutAManagerIsFoundLaterAndItsLastPieceEndsTheModeQuietly)
{
    game.Start();
    // With no manager yet, the count is kept aside. The manager then starts with this 1 instead of
    // 20, so spending 2 fails and the first piece placed is the last.
    GridPlacementManager::AddCountStatic(1);
    Begin("block");
    EXPECT_FALSE(manager->TrySpendCount(2));
    manager->PlacementCancelled.AddListener(nullptr, [] { ADD_FAILURE() << "it was reported as cancelled"; });
    EXPECT_TRUE(ConfirmAt({0, 0, 5}));
    EXPECT_FALSE(manager->IsPlacing());
    manager->ResetCount();
    EXPECT_EQ(manager->Count(), 20);
}

TEST_F(Building, GhostFallsBackOnTheGroundPlaneAndHoldsStillUnderTheSky)
{
    Begin("block");
    PlaceableDefinition raised;
    raised.previewPrefab = manager->CurrentDefinition()->previewPrefab;
    raised.pivotOffset = {0, 0.5f, 0};
    manager->BeginPlacement(raised);
    manager->useGroundPlane = true;
    Cursor::SetLockState(CursorLockMode::Locked);
    for (const float pitch : {45.f, -45.f}) {
        // From a height of 3.2, looking 45 degrees down meets the ground at z 3.2, which snaps to
        // 3, and the pivot offset adds 0.5 in height. Looking up meets nothing, so the ghost keeps
        // that place.
        manager->transform->SetPositionAndRotation({0, 3.2f, 0}, Quaternion::Euler(pitch, 0, 0));
        game.Step(10);
        EXPECT_EQ(manager->Ghost()->transform->Position(), (Vector3{0, 0.5f, 3}));
    }
}

TEST_F(Building, ShadeDarkensTheTintButNotItsAlpha)
{
    const auto piece = game.Add<PlacedObject>("- {name: Piece, mesh: box, components: {PlacedObject: {}}}");
    EXPECT_TRUE(piece->AddShade(2));
    const auto color = piece->targetRenderer->propertyBlock.Get<Color>(Material::ColorId);
    EXPECT_NEAR(color.r, 0.15f, 1e-5f);
    EXPECT_EQ(color.a, 1);
}

TEST_F(Building, RefusesACellSizeOfZero)
{
    // A cell size of zero is refused while the object is being built, before anything can be
    // snapped to it.
    EXPECT_THROW(game.Add("- {name: Builder, components: {GridPlacementManager: {cellSize: 0}}}"), DataError);
}

}  // namespace

}  // namespace cw
