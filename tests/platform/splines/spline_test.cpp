/*
 * Checks splines by themselves, under a scene object, and as the path of an extruded mesh.
 * Positions are asked for by fraction of length, so expected values come from plain geometry such
 * as a straight line or a quarter circle. The container applies its object's transform to the
 * local spline, and the extruder turns that spline into a mesh which its collider shares.
 */
#include "platform/physics/physics.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/splines/spline_container.h"
#include "platform/splines/spline_extrude.h"
#include "support/game_test.h"

namespace cw {
namespace {

using Splines = GameTest;

TEST_F(Splines, AreEvaluatedByLengthHoweverUnevenTheirTangentsAndCurves)
{
    // The first tangent and the unequal gaps of 4 and 6 make the curve's own parameter run
    // unevenly. A fraction of 0.25 must still give x = 2.5, and fractions outside 0 to 1 stay at
    // the ends.
    const Spline line({{.tangentOut = {3, 0, 0}}, {.position = {4, 0, 0}}, {.position = {10, 0, 0}}});
    EXPECT_NEAR(line.Length(), 10, 1e-3f);
    for (const float fraction : {-1.0f, 0.0f, 0.1f, 0.25f, 0.5f, 0.77f, 1.0f, 2.0f}) {
        EXPECT_THAT(line.EvaluatePosition(fraction), IsNear(Vector3::Right * 10 * Mathf::Clamp01(fraction), 0.01f));
        EXPECT_THAT(line.EvaluateDirection(fraction), IsNear(Vector3::Right, 1e-3f));
    }
}

TEST_F(Splines, TurnTheirTangentsWithTheKnotsAndFollowTheirObject)
{
    // A quarter of the unit circle, from the origin towards +x and then +z.
    const auto arc = game.Add<SplineContainer>(R"(
- name: Arc
  position: [0, 5, 0]
  scale: 2
  components:
    SplineContainer:
      spline:
        knots:
          - {tangentOut: [0.5523, 0, 0]}
          - {position: [1, 0, 1], rotation: [0, -90, 0], tangentIn: [-0.5523, 0, 0]})");
    // The quarter circle is pi / 2 long, and the object's scale of 2 makes that pi.
    EXPECT_NEAR(arc->CalculateLength(), 3.1416f, 2e-3f);
    // A third of the way is 30 degrees: (0.5, 0, 0.134) on the unit circle, doubled to (1, 0,
    // 0.268) and raised by 5.
    EXPECT_THAT(arc->EvaluatePosition(1.0f / 3), IsNear(Vector3{1, 5, 0.268f}, 2e-3f));
}

TEST_F(Splines, CopiedIntoWorldSpaceGiveTheirContainersPlacesAndLengthWithoutIt)
{
    // An S-bend under a moved, turned and scaled object, and the same with its knots on one spot.
    const auto bend = game.Add<SplineContainer>(R"(
- name: Bend
  position: [3, -1, 7]
  rotation: [10, 30, 0]
  scale: [2, 1, 0.5]
  components:
    SplineContainer:
      spline:
        knots:
          - {tangentOut: [2, 0, 0]}
          - {position: [4, 1, 3], rotation: [0, -60, 20], tangentIn: [-1, 0, 0]})");
    const Spline copy = bend->WorldSpline();
    EXPECT_FLOAT_EQ(copy.Length(), bend->CalculateLength());
    for (const float fraction : {-1.0f, 0.0f, 0.013f, 0.25f, 0.5f, 0.61f, 0.999f, 1.0f, 3.0f}) {
        EXPECT_THAT(copy.EvaluatePosition(fraction), IsNear(bend->EvaluatePosition(fraction), 1e-4f)) << fraction;
        EXPECT_THAT(
            copy.EvaluateDirection(fraction),
            IsNear(
                bend->transform->LocalToWorld().MultiplyVector(bend->spline.EvaluateDirection(fraction)).Normalized(),
                0.02f))
            << fraction;
    }

    // With both knots on one spot the length is 0, and a fraction of it must still give that spot,
    // not a division by zero.
    bend->spline.SetKnot(0, {.position = {1, 0, 0}});
    bend->spline.SetKnot(1, {.position = {1, 0, 0}});
    const Spline point = bend->WorldSpline();
    EXPECT_EQ(point.Length(), 0);
    EXPECT_THAT(point.EvaluatePosition(0.5f), IsNear(bend->transform->TransformPoint({1, 0, 0}), 1e-5f));
    // A spline without knots gives the origin, even after a transform that would move a point
    // there elsewhere.
    EXPECT_EQ(Spline{}.Transformed(bend->transform->LocalToWorld(), 0).EvaluatePosition(0.5f), Vector3::Zero);
}

TEST_F(Splines, ExtrudeToAnOutwardFacingTubeThatRaysMeetAndToNothingWithoutLength)
{
    const auto tube = game.Add<SplineExtrude>(R"(
- name: Tube
  material: white
  meshCollider: {}
  components:
    SplineContainer: {spline: {knots: [{}, {}]}}
    SplineExtrude: {radius: 0.5})");
    Spline& spline = tube->GetComponent<SplineContainer>()->spline;
    tube->Rebuild();
    // The reference is kept across the second Rebuild, so the extruder has to refill this mesh and
    // not put another in its place.
    const Mesh& mesh = *tube->GetComponent<MeshRenderer>()->mesh;
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(spline.EvaluatePosition(0.5f), Vector3::Zero);

    spline.SetKnot(1, {.position = {0, 4, 0}});
    tube->Rebuild();
    // The path runs along the y axis, so with y left out each vertex lies one radius from it.
    for (const Vector3 vertex : mesh.Vertices())
        ASSERT_NEAR(vertex.WithY(0).Magnitude(), 0.5f, 1e-3f);
    // Starting at x = 3, the ray meets the near wall at x = 0.5 after 2.5. The tolerance allows
    // for the flat sides of the tube.
    const auto hit = Physics::Raycast({3, 2.1f, 0.01f}, Vector3::Left);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5f, 0.05f);
}

}  // namespace
}  // namespace cw
