/*
 * Plays clips through Animation and Animator and samples the poses they leave on transforms. A
 * track drives the component's own object, or a descendant named by its path, and steps of fixed
 * length place the clip at a known time.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/scene/node.h"
#include "support/game_test.h"

namespace cw {
namespace {

using Animating = GameTest;

TEST_F(Animating, AClipPlaysOnceOverDescendantsAndEndsInItsLastPose)
{
    const auto animation = game.Add<Animation>(R"(
- name: Body
  children: [{name: Arm, position: [1, 0, 0]}]
  components:
    Animation:
      clip:
        tracks:
          - {position: [[0, 0, 0, 0], [1, 0, 4, 0]]}
          - {path: Arm, eased: false, rotation: [[0, 0, 0, 0], [1, 0, 360, 0]]}
          - {path: Missing, scale: [[0, 2, 2, 2]]})");
    const Ref<Transform> arm = animation->transform->Find("Arm");
    animation->Play();
    game.Step(5, 0.05f);
    // After 5 * 0.05 = 0.25 s the eased track has covered 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of its
    // 4 units, which is 0.625. The uneased arm has turned a plain quarter of 360 degrees.
    EXPECT_NEAR(animation->transform->Position().y, 0.625f, 1e-3f);
    EXPECT_NEAR(arm->LocalEulerAngles().y, 90, 0.01f);
    EXPECT_EQ(arm->LocalPosition(), Vector3::Right);

    game.Run(1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->transform->Position().y, 4);
}

TEST_F(Animating, AnimationsAdvanceInTheOrderInWhichTheyLastBeganToPlay)
{
    // Both hold the arm still, at heights of their own: the one that began last has the final say.
    const auto body = game.Add<Animation>(R"(
- name: Body
  children: [{name: Arm, components: {Animation: {clip: {tracks: [{position: [[0, 0, 2, 0], [9, 0, 2, 0]]}]}}}}]
  components:
    Animation: {clip: {tracks: [{path: Arm, position: [[0, 0, 1, 0], [9, 0, 1, 0]]}]}})");
    const Ref<Transform> arm = body->transform->Find("Arm");
    const auto own = arm->GetComponent<Animation>();
    const auto height = [&] { return arm->LocalPosition().y; };
    body->Play();
    own->Play();
    game.Step();
    EXPECT_EQ(height(), 2);

    // Stopping gives up the place in the order, so this start puts body behind own and its height
    // of 1 is written last.
    body->Stop();
    body->Play();
    game.Step();
    EXPECT_EQ(height(), 1) << "a new start goes to the back";

    own->Play();
    game.Step();
    EXPECT_EQ(height(), 1) << "playing again from the start keeps its place";

    body->Stop();
    // Clearing the height shows that the 2 is written anew by own, not left over.
    arm->SetLocalPosition(Vector3::Zero);
    game.Step();
    EXPECT_EQ(height(), 2);
    EXPECT_FALSE(body->IsPlaying());
    Destroy(own);
    body->Play();
    game.Step(2);
    EXPECT_EQ(height(), 1);
}

TEST_F(Animating, AnAnimatorBlendsByItsParametersAndFadesBetweenStates)
{
    const auto animator = game.Add<Animator>(R"(
- name: Figure
  rotation: [0, 90, 0]
  children: [{name: Leg}]
  components:
    Animator:
      applyRootMotion: true
      states:
        - name: Ground
          clip: {tracks: [{path: Leg, position: [[0, 0, 0, 0]]}]}
          blends: [{parameter: Forward, clip: {rootVelocity: [0, 0, 4], tracks: [{path: Leg, position: [[0, 0, 0, 1]]}]}}]
          transitions: [{to: Air, parameter: Falling, fadeTime: 0.2}]
        - name: Air
          clip: {tracks: [{path: Leg, position: [[0, 0, 2, 0.5]]}]})");
    const Ref<Transform> leg = animator->transform->Find("Leg");
    animator->SetFloat("Forward", 0.5f);
    game.Step(20, 0.05f);
    // Forward at 0.5 weighs the blended clip by half, so the root moves 2 units in one second. The
    // quarter turn makes the figure face +x, so its z velocity becomes x movement.
    EXPECT_THAT(animator->transform->Position(), IsNear(Vector3{2, 0, 0}, 1e-3f));
    EXPECT_THAT(leg->LocalPosition(), IsNear(Vector3{0, 0, 0.5f}, 1e-3f));

    animator->SetBool("Falling", true);
    // Two steps cover 0.1 s of the 0.2 s fade, halfway from height 0 to 2. The new state is
    // current while the fade still runs.
    game.Step(2, 0.05f);
    EXPECT_EQ(animator->CurrentState(), "Air");
    EXPECT_NEAR(leg->LocalPosition().y, 1, 1e-3f);
}

TEST_F(Animating, FaultyContentIsRefused)
{
    // A transition to an unknown state and key times that run backwards must both surface while
    // the object is added, before anything plays.
    EXPECT_THROW(game.Add("- {name: A, components: {Animator: {states: [{transitions: [{to: Nowhere}]}]}}}"),
                 DataError);
    EXPECT_THROW(
        game.Add("- {name: B, components: {Animation: {clip: {tracks: [{scale: [[1, 1, 1, 1], [0, 1, 1, 1]]}]}}}}"),
        DataError);
}

}  // namespace
}  // namespace cw
