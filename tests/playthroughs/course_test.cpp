/*
 * Walks the demonstration course and checks what the motor climbs, pushes, rides and gets stuck
 * in. WalkTo reports whether the player arrived within a tolerance and a time limit, so obstacles
 * are tested by expecting it to fail. Targets are given with y 0 even where the ground is higher,
 * and the height reached is checked separately.
 */
#include "player/camera/orbit_follow_camera.h"
#include "player/motor/capsule_character_motor.h"
#include "support/demonstration_test.h"

namespace cw {
namespace {

TEST_F(Playthrough, CourseStepsAndSlopesLetUpOnlyWhatTheyShould)
{
    OpenDemonstration(game, player, "Course");
    ASSERT_TRUE(player.WalkTo({-17.6f, 0, 4}));
    ASSERT_TRUE(player.WalkTo({-17.6f, 0, 7.5f}));
    EXPECT_NEAR(player.Position().y, 0.31f, 0.01f) << "the low step";

    // The player backs off before moving sideways, so that the high step is met from the front.
    ASSERT_TRUE(player.WalkTo({-17.6f, 0, 4}) && player.WalkTo({-14.4f, 0, 4}));
    EXPECT_FALSE(player.WalkTo({-14.4f, 0, 8}, 0.3f, 2)) << "the high step";
    // Failing to arrive is not enough: the player must not have crept part of the way up either.
    EXPECT_LT(player.Position().y, 0.02f);
    player.Press(KeyCode::Space);
    EXPECT_TRUE(player.WalkTo({-14.4f, 0, 8})) << "but it can be jumped onto";

    ASSERT_TRUE(player.WalkTo({-14.4f, 0, 4}) && player.WalkTo({-6, 0, 4}));
    EXPECT_FALSE(player.WalkTo({-6, 0, 11}, 0.3f, 3)) << "the steep slope";
    EXPECT_LT(player.Position().y, 0.02f);

    ASSERT_TRUE(player.WalkTo({-6, 0, 4}) && player.WalkTo({-9, 0, 4}) && player.WalkTo({-9, 0, 14.5f}));
    EXPECT_NEAR(player.Position().y, 2.01f, 0.01f) << "the gentle slope and the ledge";
    ASSERT_TRUE(player.WalkTo({-9, 0, 17}));
    // Past the ledge the player comes down again from 2.01 to the ground.
    EXPECT_LT(player.Position().y, 0.02f);
}

TEST_F(Playthrough, CourseSeamIsSmoothCratesGiveWayAndTheCornerHoldsStill)
{
    OpenDemonstration(game, player, "Course");
    ASSERT_TRUE(player.WalkTo({0, 0, 6.8f}));
    player.KeyDown(KeyCode::W);
    // Half a second of walking brings the view to a steady speed before the frames are measured.
    game.Run(0.5f);
    const Ref<Transform> view = OrbitFollowCamera::Instance()->transform;
    ASSERT_LT(view->Position().z, 9.5f);
    while (view->Position().z < 12) {
        const Vector3 before = view->Position();
        game.Step();
        ASSERT_NEAR(view->Position().y, before.y, 1e-4f);
        // At a steady speed of 4, each frame must advance the view by 4 times its length. This
        // also ends the loop if the view stalls, since no advance fails the check.
        ASSERT_NEAR(view->Position().z - before.z, 4 * RunningGame::FrameTime, 1e-3f);
    }

    ASSERT_TRUE(player.WalkTo({0, 0, 4}) && player.WalkTo({6.5f, 0, 4}, 0.1f));
    EXPECT_TRUE(player.WalkTo({6.5f, 0, 9}));
    EXPECT_GT(GameObject::Find("Lone crate")->transform->Position().z, 9);

    ASSERT_TRUE(player.WalkTo({6.5f, 0, 4}) && player.WalkTo({17, 0, 4}));
    EXPECT_FALSE(player.WalkTo({17.5f, 0, 14}, 0.3f, 3));
    const Vector3 cornered = player.Position();
    player.Hold(KeyCode::W, 0.5f);
    // Pushing on into the corner must not make the player jitter or slide.
    EXPECT_THAT(player.Position(), IsNear(cornered, 0.005f));
}

TEST_F(Playthrough, CourseLiftAndTurntableCarryThePlayer)
{
    OpenDemonstration(game, player, "Course");
    ASSERT_TRUE(player.WalkTo({0, 0, 18}) && player.WalkTo({-7.5f, 0, 18}) && player.WalkTo({-7.5f, 0, 22}, 0.5f));
    const Vector3 heading = OrbitFollowCamera::Instance()->HeadingDirection;
    game.Run(3);
    // A quarter turn about {-7.5, 0, 24} carries the player from 2 in front of the middle to 2
    // beside it. The camera's heading has to turn by the same 90 degrees.
    EXPECT_THAT(player.Position(), IsNear(Vector3{-9.5f, 0.21f, 24}, 0.5f));
    EXPECT_NEAR(Vector3::SignedAngle(heading, OrbitFollowCamera::Instance()->HeadingDirection, Vector3::Up), 90, 1);

    const Ref<Transform> car = GameObject::Find("Lift/Car")->transform;
    ASSERT_TRUE(player.WalkTo({-10, 0, 20}) && player.WalkTo({-16, 0, 21.5f}));
    // Waiting for the car to be up first means that it has only just come down when the player
    // boards, not that it is about to leave.
    ASSERT_TRUE(game.RunUntil([&] { return car->Position().y > 3; }, 10));
    ASSERT_TRUE(game.RunUntil([&] { return car->Position().y < 0.11f; }, 10));
    ASSERT_TRUE(player.WalkTo({-16, 0, 24}));
    ASSERT_TRUE(game.RunUntil([&] { return player.Position().y > 4; }, 10));
    EXPECT_TRUE(player.WalkTo({-16, 0, 27.5f}));
    game.Run(4);
    // Four seconds later the player is still up there, whatever the car has done since.
    EXPECT_NEAR(player.Position().y, 4.01f, 0.01f);
}

TEST_F(Playthrough, CourseWedgeTrapsThePlayerUntilTheyAskToBeFreed)
{
    OpenDemonstration(game, player, "Course");
    ASSERT_TRUE(player.WalkTo({0, 0, 17}) && player.WalkTo({3, 0, 17}));
    EXPECT_FALSE(player.WalkTo({3, 0, 30}, 0.3f, 4));
    player.Press(KeyCode::Space);
    player.Hold(KeyCode::W, 3);
    ASSERT_TRUE(player.Sees("Stuck?"));

    player.Press(KeyCode::L);
    game.Run(0.5f);
    EXPECT_THAT(player.Position(), IsNear(Vector3{8, 0, 25.1f}, 1));
    // Being able to walk on shows that the player was put in open ground.
    EXPECT_TRUE(player.WalkTo({8, 0, 30}));
}

}  // namespace
}  // namespace cw
