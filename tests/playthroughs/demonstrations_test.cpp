/*
 * Plays through the Course, Showcase and Crowd demonstrations by picking controllers and driving
 * them with simulated keys. Pick changes the active character, so positions and motors are read
 * after it, not before. A key sent with KeyDown stays down across later steps until it is
 * released, and several tests need that to keep moving while they press another key or wait.
 */
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_manager.h"
#include "player/camera/orbit_follow_camera.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"
#include "player/motor/motor_simulation_scheduler.h"
#include "support/demonstration_test.h"

namespace cw {
namespace {

// The name must match both the button in the list and the rig in the scene. The short run
// afterwards gives the new controller time to take over.
void Pick(RunningGame& game, SimulatedPlayer& player, const std::string& controller)
{
    player.Press(KeyCode::Tab);
    player.Click("Choices/" + controller);
    game.Run(0.2f);
}

TEST_F(Playthrough, DemonstrationsEveryControllerCanBePickedAndShowsItsKeys)
{
    OpenDemonstration(game, player, "Course");
    const auto rigs = GameObject::Find("Rigs")->transform->Children();
    ASSERT_EQ(rigs.size(), 19u);
    for (const Ref<Transform>& rig : rigs) {
        Pick(game, player, rig->Name());
        EXPECT_EQ(player.Read("Help/Title"), rig->Name());
        EXPECT_THAT(player.Read("Help/Keys"), testing::Not(testing::IsEmpty()));
        // Exactly one motor may be registered: a second would mean that the rig picked before is
        // still being simulated.
        EXPECT_EQ(MotorSimulationScheduler::Motors().size(), 1u);
        player.Hold(KeyCode::W, 0.4f);
        // Two truths are compared, not two distances: every rig has to get more than 0.5 ahead of
        // its starting point, and Statue must not.
        EXPECT_EQ(player.Position().z > rig->Position().z + 0.5f, rig->Name() != "Statue") << rig->Name();
    }
}

TEST_F(Playthrough, DemonstrationsPickerAndPauseMenuAreNeverOpenTogether)
{
    OpenDemonstration(game, player, "Course");
    player.Press(KeyCode::Tab);
    player.Press(KeyCode::Escape);
    // Escape closes the picker and is used up by that; it must not open the pause menu with the
    // same press.
    EXPECT_FALSE(player.Shows("Pick a controller"));
    EXPECT_FALSE(player.Shows("Paused"));
    EXPECT_EQ(Time::Scale(), 1);

    player.Press(KeyCode::Escape);
    // The other way round, Tab is ignored while the game is paused, and time stays stopped.
    player.Press(KeyCode::Tab);
    EXPECT_FALSE(player.Shows("Pick a controller"));
    EXPECT_TRUE(player.Sees("Paused"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Playthrough, DemonstrationsDoubleJumpOntoTheBlockAndBounceOffTheWalls)
{
    OpenDemonstration(game, player, "Course");
    Pick(game, player, "Double jump");
    player.KeyDown(KeyCode::W);
    game.Run(1);
    player.Hold(KeyCode::Space, 0.3f);
    // The second press comes in the air while W is still held, which gives the height and reach to
    // land on the block.
    player.Hold(KeyCode::Space, 0.3f);
    ASSERT_TRUE(player.WalkTo({-13, 0, 44}));
    EXPECT_NEAR(player.Position().y, 2.61f, 0.01f);

    Pick(game, player, "Wall jump");
    ASSERT_TRUE(player.WalkTo({-19, 0, 45}));
    player.KeyDown(KeyCode::D);
    player.Hold(KeyCode::Space, 0.35f);
    // The player has to have come close to the wall by now, or the next press would not be a wall
    // jump.
    ASSERT_GT(player.Position().x, -18.1f);
    player.Press(KeyCode::Space);
    player.KeyUp(KeyCode::D);
    game.Run(0.25f);
    // With D released, nothing steers the player to the left, so going from beyond -18.1 to below
    // -19.5 in a quarter second is the wall's push.
    EXPECT_LT(player.Position().x, -19.5f);
}

TEST_F(Playthrough, DemonstrationsCrouchThroughTheTunnel)
{
    OpenDemonstration(game, player, "Course");
    Pick(game, player, "Crouch");
    EXPECT_FALSE(player.WalkTo({14, 0, 24.5f}, 0.3f, 2));
    player.KeyDown(KeyCode::C);
    ASSERT_TRUE(player.WalkTo({14, 0, 24.5f}));
    player.KeyUp(KeyCode::C);
    game.Run(0.2f);
    // The motor is looked up after the pick, so that it belongs to the crouching controller.
    const Ref<CapsuleCharacterMotor> motor = FindObjectOfType<CapsuleCharacterMotor>();
    // C is no longer held, but the tunnel leaves no room to stand up, so the capsule stays low.
    EXPECT_LT(motor->CapsuleHeight, 1.1f);
    ASSERT_TRUE(player.WalkTo({14, 0, 29}));
    // Once outside, the capsule regains its full height without another key.
    EXPECT_EQ(motor->CapsuleHeight, 2);
}

TEST_F(Playthrough, DemonstrationsClimbTheLadderAndLeaveItAtTheTop)
{
    OpenDemonstration(game, player, "Course");
    Pick(game, player, "Ladder");
    ASSERT_TRUE(player.WalkTo({-7, 0, 41.2f}));
    player.Press(KeyCode::E);
    player.Hold(KeyCode::W, 0.8f);
    const float halfway = player.Position().y;
    // A second without any key: on the ladder the player hangs at the same height instead of
    // falling.
    game.Run(1);
    EXPECT_GT(halfway, 1.5f);
    EXPECT_NEAR(player.Position().y, halfway, 0.1f);

    player.Hold(KeyCode::W, 0.8f);
    game.Run(0.5f);
    ASSERT_TRUE(player.WalkTo({-6.2f, 0, 44}));
    EXPECT_NEAR(player.Position().y, 5.01f, 0.01f);
}

TEST_F(Playthrough, DemonstrationsDiveSurfaceAndLeapOutOfThePool)
{
    OpenDemonstration(game, player, "Course");
    Pick(game, player, "Swim");
    ASSERT_TRUE(player.WalkTo({2, 0, 43}, 1));
    player.Hold(KeyCode::C, 1.5f);
    EXPECT_LT(player.Position().y, 0.1f);

    // Swimming follows the view, so looking up and ahead turns W into the way to the surface.
    player.LookAt(player.Position() + Vector3{0, 9, 6});
    player.Hold(KeyCode::W, 1.5f);
    game.Run(1);
    EXPECT_NEAR(player.Position().y, 1.6f, 0.1f) << "afloat, with the chest at the surface";

    // Space stays down during the whole walk, so the leap comes whenever the player reaches the
    // edge.
    player.KeyDown(KeyCode::Space);
    EXPECT_TRUE(player.WalkTo({2, 0, 52}, 1));
}

TEST_F(Playthrough, DemonstrationsFlyThroughTheWallOrChargeIntoIt)
{
    OpenDemonstration(game, player, "Course");
    Pick(game, player, "Fly through walls");
    EXPECT_FALSE(player.WalkTo({16, 0, 49}, 0.5f, 2));
    player.Press(KeyCode::Q);
    EXPECT_TRUE(player.WalkTo({16, 0, 49}, 0.5f));
    // Rising first puts the player in the air when Q ends the flight, so that the fall to the
    // ground can be seen.
    player.Hold(KeyCode::Space, 0.3f);
    player.Press(KeyCode::Q);
    EXPECT_FALSE(player.WalkTo({16, 0, 40}, 0.5f, 0.4f));
    game.Run(1);
    EXPECT_NEAR(player.Position().y, 0.01f, 0.01f);

    Pick(game, player, "Charge");
    player.Press(KeyCode::Q);
    game.Run(0.9f);
    EXPECT_NEAR(player.Position().z, 45.49f, 0.02f);
    // The charge has ended at the wall. S does nothing for these 0.6 seconds, while the next 0.8
    // take the player back by about 1.5, so the daze wears off in between.
    player.Hold(KeyCode::S, 0.6f);
    EXPECT_NEAR(player.Position().z, 45.49f, 0.02f) << "still dazed";
    player.Hold(KeyCode::S, 0.8f);
    EXPECT_LT(player.Position().z, 44);
}

TEST_F(Playthrough, DemonstrationsDriftWhileTheControllerIsPaused)
{
    OpenDemonstration(game, player, "Course");
    Pick(game, player, "Pausable");
    player.KeyDown(KeyCode::D);
    game.Run(0.5f);
    player.KeyDown(KeyCode::Q);
    // One frame lets the pause take hold while D is still held; otherwise releasing D could slow
    // the player before the speed is kept.
    game.Step();
    player.KeyUp(KeyCode::D);
    const Vector3 pausedAt = player.Position();
    player.Hold(KeyCode::A, 1);
    // A is held for a second and changes nothing: the player keeps drifting the other way at about
    // 7 a second.
    EXPECT_THAT(player.Position() - pausedAt, IsNear(Vector3{7, 0, 0}, 0.3f));

    player.KeyUp(KeyCode::Q);
    player.Hold(KeyCode::A, 1.5f);
    // To get here, A first has to undo the whole drift of about 7, so steering is clearly back.
    EXPECT_LT(player.Position().x, pausedAt.x);
}

TEST_F(Playthrough, DemonstrationsWalkAndTurnByRootMotion)
{
    OpenDemonstration(game, player, "Course");
    Pick(game, player, "Root motion");
    const Vector3 start = player.Position();
    player.Hold(KeyCode::W, 1);
    // The animation moves the player, so each motion gets time to play out before the next key.
    game.Run(1);
    player.Hold(KeyCode::D, 0.6f);
    game.Run(2);
    player.Hold(KeyCode::W, 1);
    game.Run(1);
    // Each walk covers about 4, first along z and then, after the right turn, along x.
    EXPECT_THAT(player.Position() - start, IsNear(Vector3{4, 0, 4}, 0.2f));
}

TEST_F(Playthrough, DemonstrationsGoRoundThePlanetAndBackByThePads)
{
    OpenDemonstration(game, player, "Showcase");
    const Ref<Transform> planet = GameObject::Find("Planet")->transform;
    // Height above the surface: the distance to the planet's middle less 7, so standing on the
    // ground reads about 0.
    const auto altitude = [&] { return Vector3::Distance(player.Position(), planet->Position()) - 7; };
    player.KeyDown(KeyCode::W);
    ASSERT_TRUE(game.RunUntil([&] { return altitude() < 1; }, 5));
    // W is still held from the start. A local y below -6 of about 7 is nearly the opposite pole,
    // so the player has walked round and not just landed.
    ASSERT_TRUE(game.RunUntil([&] { return planet->InverseTransformPoint(player.Position()).y < -6; }, 8));
    EXPECT_LT(altitude(), 0.1f);

    // From the far side, every way leads to the pad.
    player.KeyUp(KeyCode::W);
    const Ref<Transform> pad = planet->Find("Planet pad");
    // The way to the pad bends with the planet, so the aim is taken anew every 0.3 seconds, and a
    // stride that does not arrive is expected. An altitude of 1 or more ends the loop, because the
    // pad has then carried the player off.
    for (int stride = 0; stride < 60 && altitude() < 1; ++stride)
        player.WalkTo(pad->Position(), 0.1f, 0.3f);
    game.Run(1);
    EXPECT_THAT(player.Position(), IsNear(Vector3{0, 0, 8}, 2.5f));
    // Back on flat ground, gravity must point straight down again and no longer to the planet.
    EXPECT_EQ(PlayerCharacterController::Instance()->GravityVector, (Vector3{0, -24, 0}));
    EXPECT_EQ(player.Read("Average/Value"), "60");
    EXPECT_EQ(player.Read("Fixed/Value"), "50");
}

TEST_F(Playthrough, DemonstrationsCannonTopplesTheCratesAndTheTourCarriesThePlayer)
{
    OpenDemonstration(game, player, "Showcase");
    const Ref<Transform> topCrate = GameObject::Find("Targets")->transform->Children().back();
    player.Press(KeyCode::Return);
    EXPECT_TRUE(GameObject::Find("Ball"));
    ASSERT_TRUE(player.WalkTo({-4, 0, 13}));
    game.Run(6);
    // The last crate among the targets started on top; below 2 it has fallen.
    EXPECT_LT(topCrate->Position().y, 2);
    EXPECT_FALSE(GameObject::Find("Ball"));

    const Ref<Transform> tour = GameObject::Find("Flying tour")->transform;
    // The tour is boarded at the lowest point of its path, where the player can walk onto it.
    ASSERT_TRUE(game.RunUntil([&] { return tour->Position().y < 0.31f; }, 30));
    ASSERT_TRUE(player.WalkTo(tour->Position()));
    EXPECT_TRUE(game.RunUntil([&] { return player.Position().y > 11; }, 20));
}

TEST_F(Playthrough, DemonstrationsCrowdOfAThousandLeavesTheGameAbleToWalk)
{
    OpenDemonstration(game, player, "Crowd");
    player.Click("Count");
    // Typing adds to the number already in the field, so a single 0 is enough for the thousand
    // motors expected below.
    player.Type("0\n");
    player.Click("Spawn");
    ASSERT_EQ(MotorSimulationScheduler::Motors().size(), 1000u);

    // These switches change settings that the whole game shares, which is why the physics mode and
    // interpolation are checked again after leaving the crowd.
    player.Click("Interpolate");
    player.Click("Physics every frame");
    player.Click("Draw them");
    const Ref<Transform> walker = MotorSimulationScheduler::Motors().back()->transform;
    const Vector3 before = walker->Position();
    game.Run(0.5f);
    // The motor registered last stands for the crowd: it has to move even with the settings
    // changed.
    EXPECT_GT(walker->Position().z, before.z + 0.3f);

    player.Press(KeyCode::F1);
    player.Click("Continue");
    game.Run(0.5f);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::FixedUpdate);
    EXPECT_TRUE(MotorSimulationScheduler::Settings().Interpolate);
    const Vector3 start = player.Position();
    player.Hold(KeyCode::W, 0.5f);
    EXPECT_GT(Vector3::Distance(player.Position(), start), 0.5f);
}

}  // namespace
}  // namespace cw
