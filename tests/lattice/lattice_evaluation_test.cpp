/*
 * Compares lattice deformation on the CPU with values worked out by hand, first for single points
 * and a batch, then for a transform that follows a target through a lattice. A lattice's moved
 * control points are weighted per axis by the interpolation. The follower copies the target's
 * pose, bends it and takes over the parts its flags name.
 */
#include "lattice/cpu/lattice_evaluation.h"
#include "lattice/cpu/lattice_transform_deformer.h"
#include "lattice/volume/lattice_volume.h"
#include "platform/assets/json.h"
#include "support/game_test.h"

namespace cw {
namespace {

using enum LatticeInterpolation;
using LatticeCpu = GameTest;

TEST_F(LatticeCpu, OneRaisedCornerLiftsPointsByHandWorkedAmounts)
{
    const auto lattice = game.Add<LatticeVolume>("- {name: Lattice, components: {LatticeVolume: {}}}");
    // Only the corner at (0.5, 0.5, 0.5) moves, so the lift equals that corner's weight.
    lattice->SetOffset(1, 1, 1, Vector3::Up);
    const struct {
        LatticeInterpolation interpolation;
        bool extendEdges;
        Vector3 point;
        float lift;
    } cases[] = {
        {Linear, false, {0.5f, 0.5f, 0.5f}, 1},
        {Linear, false, {0, 0, 0}, 0.125f},
        {Linear, false, {-0.25f, 0.5f, 0.5f}, 0.25f},
        {Smooth, false, {-0.25f, 0.5f, 0.5f}, 0.15625f},
        {Cubic, false, {0, 0.5f, 0.5f}, 0.5625f},
        {Cubic, true, {0, 0.5f, 0.5f}, 0.5f},
        {Cubic, false, {-1, 0.5f, 0.5f}, -0.0625f},
        {Linear, false, {1.25f, 0.5f, 0.5f}, 0.25f},
        {Linear, true, {1.25f, 0.5f, 0.5f}, 1},
        {Cubic, false, {1e30f, 0.5f, 0.5f}, 0},
        {Cubic, true, {1e30f, 0.5f, 0.5f}, 1},
        {static_cast<LatticeInterpolation>(7), true, {0.5f, 0.5f, 0.5f}, 0},
    };
    for (const auto& [interpolation, extendEdges, point, lift] : cases)
        EXPECT_THAT(LatticeEvaluation::DeformPoint({lattice, interpolation, extendEdges}, point),
                    IsNear(point + Vector3::Up * lift, 1e-6f))
            << "from " << testing::PrintToString(point) << " by " << lift;

    LatticeBinding masked{lattice, Linear, false, {.mask = {.strength = 0.5f}}};
    EXPECT_FLOAT_EQ(LatticeEvaluation::DeformPoint(masked, {}).y, 0.125f) << "strength needs a mask source";
    masked.influence.mask.source = LatticeMaskSource::VertexColor;
    EXPECT_FLOAT_EQ(LatticeEvaluation::DeformPoint(masked, {}).y, 0.0625f);

    // The last lies in the next cell, but goes by the first one's.
    const std::array<Vector3, 5> points{{{0, 0, 0}, {}, {}, {}, {1.5f, 0, 0}}};
    std::array<Vector3, 5> results;
    LatticeEvaluation::EvaluateBatch({lattice, Linear}, points, results);
    // In the first point's cell this x has weight 2, so the lift is 2 * 0.5 * 0.5 = 0.5. In its
    // own cell it would be 0.
    EXPECT_FLOAT_EQ(results[4].y, 0.5f);
}

TEST_F(LatticeCpu, AFollowerTakesOnlyTheFlaggedPartsOfTheDeformedPose)
{
    const auto follower = game.Add<LatticeTransformDeformer>(R"(
- name: Scaled parent
  scale: 4
  children:
    - {name: Follower, components: {LatticeTransformDeformer: {target: /Target, flags: 7, bindings: [{lattice: /Lattice, interpolation: Linear}]}}}
- {name: Target, position: [300.5, 0, 0], scale: 3}
- {name: Lattice, position: [300, 0, 0], scale: 2, components: {LatticeVolume: {}}}
)");
    // A quarter turn about y and a doubling, which linear weights reproduce exactly.
    const Ref<LatticeVolume> lattice = follower->Bindings()[0].lattice;
    // The bits of i pick the corner: bit 0 is x, bit 1 is y and bit 2 is z.
    for (int i = 0; i < 8; ++i) {
        const Vector3Int at{i % 2, i / 2 % 2, i / 4};
        lattice->SetPosition(at, Quaternion::Euler(0, 90, 0) * lattice->GetRestPosition(at) * 2);
    }
    const auto expectPose = [&](Vector3 position, Vector3 forward, float scale) {
        game.Step();
        EXPECT_THAT(follower->transform->Position(), IsNear(position, 1e-3f));
        EXPECT_THAT(follower->transform->Forward(), IsNear(forward, 1e-3f));
        EXPECT_THAT(follower->transform->LossyScale(), IsNear(Vector3::One * scale, 2e-3f));
    };
    // The target is 0.5 along x from the lattice's centre; turned and doubled, that is 1 along -z.
    // The scale of 3 doubles to 6 in the world, whatever the parent's 4.
    expectPose({300, 0, -1}, Vector3::Right, 6);
    follower->SetFlags(LatticeTransformDeformer::DeformPosition);
    expectPose({300, 0, -1}, Vector3::Forward, 3);
    follower->SetFlags(LatticeTransformDeformer::DeformRotation);
    expectPose({300.5f, 0, 0}, Vector3::Right, 3);

    follower->SetFlags(7);
    // A lattice with no height cannot be inverted, so it is skipped and the target's pose is taken
    // unchanged.
    lattice->transform->SetLocalScale({2, 0, 2});
    expectPose({300.5f, 0, 0}, Vector3::Forward, 3);
}

TEST_F(LatticeCpu, AFollowerSkipsALatticeWhosePointsNoLongerMatchItsResolution)
{
    const auto follower = game.Add<LatticeTransformDeformer>(R"(
- {name: Follower, components: {LatticeTransformDeformer: {target: /Target, bindings: [{lattice: /Lattice}]}}}
- {name: Target}
- {name: Lattice, components: {LatticeVolume: {initialOffsets: [{at: [1, 1, 1], offset: [0, 8, 0]}]}}})");
    game.Step();
    // The centre takes an eighth of the corner's offset of 8.
    EXPECT_NEAR(follower->transform->Position().y, 1, 1e-5f);

    ReadContext plain;
    Object& lattice = *FindObjectOfType<LatticeVolume>();
    // Reading the field directly changes the resolution to 27 points while the stored ones are
    // still eight. The follower must skip the lattice instead of indexing past them.
    lattice.Type().ReadFields(Json::Parse(R"({"resolution": [3, 3, 3]})"), &lattice, plain);
    game.Step();
    EXPECT_EQ(follower->transform->Position(), Vector3::Zero);
}

}  // namespace
}  // namespace cw
