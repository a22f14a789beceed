/*
 * Checks how a lattice numbers its control points, stores their offsets and reshapes itself.
 * Offsets written through the volume land on its control points, and the tests step the game
 * before they read Offsets().
 */
#include "lattice/volume/lattice_fit_utility.h"
#include "lattice/volume/lattice_index_iterator.h"
#include "support/game_test.h"

namespace cw {
namespace {

using Lattice = GameTest;

TEST_F(Lattice, LaysItsPointsOutInItsOwnSpaceWithXFastest)
{
    const auto lattice =
        game.Add<LatticeVolume>("- {name: Lattice, position: [10, 0, 0], scale: 2, components: {LatticeVolume: {}}}");
    // With two points per axis the index is x + 2y + 4z, here 1 + 4 = 5. Rest corners lie half a
    // unit from the centre, doubled by the scale.
    EXPECT_EQ(lattice->GetIndex(1, 0, 1), 5);
    EXPECT_EQ(lattice->GetRestWorldPosition(1, 0, 1), (Vector3{11, -1, 1}));
    lattice->SetWorldPosition(1, 0, 1, {11.2f, -1, 1});
    EXPECT_THAT(lattice->ControlPoints()[5]->offset, IsNear(Vector3{0.1f, 0, 0}, 1e-6f));
    game.Step();
    EXPECT_THAT(lattice->Offsets()[5], IsNear(Vector3{0.1f, 0, 0}, 1e-6f));
    EXPECT_ANY_THROW(lattice->GetOffset(0, 0, 2));

    std::vector<int> order;
    // Iteration runs z fastest, so it must not be taken for index order.
    for (LatticeIndexIterator point(lattice); point.MoveNext();)
        order.push_back(lattice->GetIndex(point.Current()));
    EXPECT_THAT(order, testing::ElementsAre(0, 4, 2, 6, 1, 5, 3, 7));
}

TEST_F(Lattice, CopiesKeepTheirShapeWhileRebuildingStartsAtRest)
{
    const auto lattice = game.Add<LatticeVolume>("- {name: Lattice, components: {LatticeVolume: {resolution: [3, 1, "
                                                 "2], initialOffsets: [{at: [2, 1, 0], offset: [0, 1, 0]}]}}}");
    lattice->SetOffset(0, 0, 0, Vector3::Right);
    const auto copy = Instantiate(lattice->gameObject)->GetComponent<LatticeVolume>();

    // Rebuild raises each axis to at least 2 and writes the result back, giving 2 * 5 * 2 = 20
    // points.
    Vector3Int resolution{1, 5, 0};
    lattice->Rebuild(resolution);
    game.Step();
    EXPECT_EQ(resolution, (Vector3Int{2, 5, 2}));
    EXPECT_EQ(lattice->transform->ChildCount(), 20);
    EXPECT_THAT(lattice->Offsets(), testing::AllOf(testing::SizeIs(20), testing::Each(Vector3::Zero)));
    EXPECT_EQ(copy->GetOffset(0, 0, 0), Vector3::Right);
    EXPECT_EQ(copy->GetOffset(2, 1, 0), Vector3::Up);

    // A destroyed point reads as a zero offset. Index 5 is 2 + 3 * 1, as the copy's rows are three
    // points wide.
    DestroyImmediate(copy->GetControlPoint(2, 1, 0)->gameObject);
    game.Step();
    EXPECT_EQ(copy->Offsets()[5], Vector3::Zero);
}

TEST_F(Lattice, FitsAroundATurnedTargetWithOrWithoutItsChildren)
{
    const auto lattice = game.Add<LatticeVolume>("- {name: Lattice, scale: 9, components: {LatticeVolume: {}}}");
    const Transform& frame = *lattice->transform;
    LatticeFitUtility::FitToRenderers(*lattice, *GameObject::Create("Empty")->transform, true, true);
    EXPECT_EQ(frame.LocalScale(), Vector3::One * 9);

    const auto target = game.Add(R"(
- name: Target
  mesh: box
  position: [5, 0, 0]
  rotation: [0, 90, 0]
  scale: [2, 1, 1]
  children: [{name: Above, mesh: box, position: [0, 2, 0]}]
)");
    LatticeFitUtility::FitToRenderers(*lattice, *target->transform, false, false);
    EXPECT_THAT(frame.LocalScale(), IsNear(Vector3{1, 1, 2}, 1e-5f));
    // Here the lattice turns with the target, so the long side is x again. The child reaches y =
    // 2.5, which makes the height 3 and the centre y = 1.
    LatticeFitUtility::FitToRenderers(*lattice, *target->transform, true, true);
    EXPECT_THAT(frame.LocalScale(), IsNear(Vector3{2, 3, 1}, 1e-5f));
    EXPECT_THAT(frame.Position(), IsNear(Vector3{5, 1, 0}, 1e-5f));
}

}  // namespace
}  // namespace cw
