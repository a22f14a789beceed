/*
 * Plays the player prefab in small levels made of boxes and checks walking, jumping, stamina,
 * sounds, item sway and the way out when stuck. A test adds its ground first, then the player,
 * which settles for a few fixed steps, and then holds keys while game time runs. Results are read
 * from the motor, the camera's transform or the components. Many limits are timed, so changing a
 * default speed, delay or cooldown can break several tests at once.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "player/camera/orbit_follow_camera.h"
#include "player/camera/view_model_sway.h"
#include "player/controller/player_character_controller.h"
#include "player/controller/player_input_driver.h"
#include "player/controller/sprint_stamina.h"
#include "player/controller/stuck_recovery.h"
#include "support/arena_test.h"

namespace cw {
namespace {

/// The shipped player, in a level of the test's own.
class Player : public ArenaTest {
protected:
    Ref<PlayerCharacterController> character;
    Ref<CapsuleCharacterMotor> motor;

    // Ground has to be there already, or the player falls during the fixed steps at the end. The
    // cursor is locked because mouse movement turns the view only then.
    void AddPlayer(Vector3 position = {})
    {
        game.Add("- {prefab: core/key_bindings}");
        character = game.Add<PlayerCharacterController>("- {prefab: player/player, position: " + Yaml(position) + "}");
        motor = character->CapsuleMotor;
        Cursor::SetLockState(CursorLockMode::Locked);
        FixedSteps(10);
    }
    // Waits up to 0.3 s for an upward speed above 5, which tells a jump from ordinary movement. It
    // is true at once if an earlier jump is still that fast.
    bool Rises()
    {
        return game.RunUntil([&] { return motor->MoveVelocity.y > 5; }, 0.3f);
    }
    bool PromptShown() const { return character->GetComponent<StuckRecovery>()->Prompt->ActiveSelf(); }
};

TEST_F(Player, LooksAndWalksWhereTheMouseAndKeysSay)
{
    AddFloor();
    AddPlayer();
    EXPECT_TRUE(player.WalkTo({-6, 0, -3}));
    const Vector3 lamp{2, 5, 1};
    player.LookAt(lamp);
    const Ref<Transform> view = OrbitFollowCamera::Instance()->transform;
    EXPECT_LT(Vector3::Angle(view->Forward(), lamp - view->Position()), 0.1f);

    Cursor::SetLockState(CursorLockMode::None);
    // With the cursor free, the mouse must leave the view where it was.
    player.MoveMouseBy({300, 0});
    EXPECT_LT(Vector3::Angle(view->Forward(), lamp - view->Position()), 0.1f);
}

TEST_F(Player, MovesSmoothlyAndJumpsAsHighAtEveryFrameRate)
{
    std::vector<float> heights;
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        game.Restart();
        AddFloor();
        AddPlayer();
        const Ref<Transform> view = OrbitFollowCamera::Instance()->transform;
        player.KeyDown(KeyCode::W);
        // A second of walking brings the player to a steady speed before the frames are measured.
        game.Run(1, 1 / rate);
        for (int frame = 0; frame < 40; ++frame) {
            const Vector3 before = view->Position();
            game.Step(1, 1 / rate);
            // Scaled by the rate, every single frame must advance the view at 4 m/s. A view that
            // moved only with the fixed steps would stand still in some frames at 144 per second
            // and jump in others.
            ASSERT_THAT((view->Position() - before) * rate, IsNear(Vector3{0, 0, 4}, 0.01f)) << rate;
        }

        float height = 0;
        player.KeyDown(KeyCode::Space);
        // Covers one second of game time at any rate, with Space held down throughout.
        for (int frame = 0; frame < rate; ++frame) {
            game.Step(1, 1 / rate);
            height = std::max(height, view->Position().y);
        }
        heights.push_back(height);
    }
    // Keeps the comparison below from passing when no jump happened at all.
    EXPECT_GT(heights[0], 2.7f);
    EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights[0], 0.005f)));
}

TEST_F(Player, ForgivesAJumpPressedALittleLateOrEarlyButNeverJumpsInMidAir)
{
    // The upper floor ends at z = 1 with its top at 0. The lower one has its top at -8, which
    // leaves a long fall.
    AddBox({0, -0.5f, -4}, {10, 1, 10});
    AddBox({0, -8.5f, 0}, {100, 1, 100});
    AddPlayer();
    player.KeyDown(KeyCode::W);
    ASSERT_TRUE(game.RunUntil([&] { return !motor->GroundContact().StableGround; }, 2));
    game.Run(0.05f);
    player.Press(KeyCode::Space);
    EXPECT_TRUE(Rises()) << "late";

    // Lets the first jump lose its upward speed, which Rises would otherwise take for a new one.
    game.Run(0.3f);
    player.Press(KeyCode::Space);
    EXPECT_FALSE(Rises()) << "in mid-air";

    // Less than a metre above the lower floor and still falling, so the press has to be remembered
    // until the landing.
    ASSERT_TRUE(game.RunUntil([&] { return motor->SimPosition().y < -7; }, 2));
    player.Press(KeyCode::Space);
    EXPECT_TRUE(Rises()) << "early";
}

TEST_F(Player, SteersButDoesNotSpeedUpAboveItsAirSpeed)
{
    AddPlayer();
    // Without drag only steering can change the speed. Holding forward must neither add to the 20
    // nor brake it, while sideways speed can still build up.
    character->AirDrag = 0;
    character->AddImpulse({0, 0, 20});
    player.Hold(KeyCode::W, 0.5f);
    EXPECT_NEAR(motor->MoveVelocity.z, 20, 0.5f);
    player.Hold(KeyCode::D, 0.2f);
    EXPECT_GT(motor->MoveVelocity.x, 3);
}

TEST_F(Player, LeansWithTheGroundWhenAskedAndFallsThroughWhatItExcludes)
{
    const Ref<GameObject> slope = AddBox({0, -0.8f, 0}, {20, 1, 20}, "rotation: [0, 0, 30]");
    AddPlayer();
    character->TiltAlign = TiltAlignMode::GroundNormal;
    game.Run(1.5f);
    EXPECT_LT(Vector3::Angle(motor->UpAxis(), slope->transform->Up()), 1);

    // Once its collider is excluded, the slope no longer carries the player, and with no ground to
    // align to the body turns upright again.
    character->ExcludedColliders = {slope->GetComponent<Collider>()};
    game.Run(1.5f);
    EXPECT_LT(motor->SimPosition().y, -10);
    EXPECT_LT(Vector3::Angle(motor->UpAxis(), Vector3::Up), 1);
}

TEST_F(Player, StepsSoundByTheSurfaceAndThePaceAndExhaustionIsHeardOnce)
{
    AddFloor();
    AddBox({0, 0, 55}, {10, 0.1f, 90}, "tag: Wood");
    AddPlayer();
    std::map<std::string, int> heard;
    // The first nine characters drop whatever follows in the name, so variants of a step count
    // together. Shorter names such as "pant" stay whole.
    AudioSystem::Get().started.AddListener(nullptr, [&](const auto& clip) { ++heard[clip->Name().substr(0, 9)]; });

    player.Hold(KeyCode::W, 1.9f);
    player.Hold(KeyCode::UpArrow, 1);
    // Compares the whole map, so any other sound fails too, and empties it for the run that
    // follows.
    EXPECT_EQ(std::exchange(heard, {}), (decltype(heard){{"step_gras", 4}}));

    player.KeyDown(KeyCode::LeftShift);
    player.Hold(KeyCode::W, 7);
    EXPECT_NEAR(heard["step_wood"], 22, 1);
    EXPECT_EQ(heard["pant"], 1);
}

TEST_F(Player, RunsUntilExhaustedAndThenMustRecoverInFull)
{
    AddFloor();
    AddPlayer();
    SprintStamina& stamina = *character->GetComponent<SprintStamina>();
    stamina.MaxStamina = 2;
    stamina.RecoveryTime = 1;
    stamina.BarRoot = GameObject::Create("Bar");

    player.Hold(KeyCode::LeftShift, 1);
    game.Run(0.25f);
    // One second of running uses 1. Recovery gives back 2 per second, the maximum over the
    // recovery time, so 0.25 s leaves 0.5.
    EXPECT_NEAR(stamina.UsedStamina, 0.5f, 0.08f);
    player.KeyDown(KeyCode::LeftShift);
    game.Step();
    EXPECT_EQ(character->MaxGroundSpeed, 8) << "a part of the stamina will do, as long as it never ran out";

    // From 0.5 used, the remaining 1.5 s of running end in exhaustion, and full recovery takes
    // until 2.5 s. At 2.3 s the player still walks, and at 2.7 s runs again with the key held all
    // along.
    game.Run(2.3f);
    EXPECT_EQ(character->MaxGroundSpeed, 4);
    EXPECT_TRUE(stamina.BarRoot->ActiveSelf());
    game.Run(0.4f);
    EXPECT_EQ(character->MaxGroundSpeed, 8);

    stamina.FreezeMovement();
    const float used = stamina.UsedStamina;
    game.Run(0.5f);
    EXPECT_EQ(character->MaxGroundSpeed, 0);
    EXPECT_EQ(stamina.UsedStamina, used);
    stamina.UnfreezeMovement();
    // Movement resumes at walking speed although the run key is still down.
    EXPECT_EQ(character->MaxGroundSpeed, 4);
    player.KeyUp(KeyCode::LeftShift);
    game.Run(0.5f);
    EXPECT_FALSE(stamina.BarRoot->ActiveSelf());
}

TEST_F(Player, AHeldItemLagsBehindStepsAndTurnsAndDropsForARun)
{
    AddFloor();
    AddPlayer();
    const auto sway = game.Add<ViewModelSway>(R"(
- name: Item
  components: {ViewModelSway: {Item: ., RestPosition: [0, 0, 2], SprintPosition: [0, -1, 0], BobAmount: 0}})");
    // Runs long enough for the sway to come to rest, so that exact positions can be compared. The
    // zero BobAmount keeps the bob out of them.
    const auto settled = [&] {
        game.Run(1.5f);
        return sway->Item->LocalPosition();
    };
    player.KeyDown(KeyCode::W);
    EXPECT_THAT(settled(), IsNear(Vector3{0, 0.03f, 1.9f}, 1e-3f));
    EXPECT_NEAR(sway->Item->LocalEulerAngles().x, 359.85f, 0.01f);
    player.KeyDown(KeyCode::LeftShift);
    // Running swaps the rest position for the sprint position and keeps a lag on top. The offsets
    // 0.0225 and -0.075 are three quarters of the walking 0.03 and -0.1.
    EXPECT_THAT(settled(), IsNear(Vector3{0, -0.9775f, -0.075f}, 1e-3f));

    player.KeyUp(KeyCode::W);
    player.KeyUp(KeyCode::LeftShift);
    sway->BobAmount = 2;
    EXPECT_THAT(settled(), IsNear(Vector3{0, 0, 2}, 1e-3f)) << "no bob while standing";
    player.MoveMouseBy({200, 0});
    EXPECT_THAT(sway->Item->LocalPosition(), IsNear(Vector3{0, 0, 2}, 1e-6f)) << "the locked cursor has not moved";
    Cursor::SetLockState(CursorLockMode::None);
    player.MoveMouseBy({200, 0});
    EXPECT_GT(sway->Item->LocalPosition().y, 0.005f) << "the free cursor has";
}

TEST_F(Player, StaysUprightThroughAnAboutFace)
{
    AddFloor();
    AddPlayer();
    // Stops the driver from replacing the look direction that is given by hand below.
    FindObjectOfType<PlayerInputDriver>()->SetEnabled(false);
    character->ApplyAgentInput({.worldLook = Vector3::Back});
    for (int step = 0; step < 50; ++step) {
        FixedSteps();
        // Checked at every step because opposite directions have no unique turning axis, so a
        // careless interpolation could tip the body over halfway and still end up right.
        ASSERT_LT(Vector3::Angle(motor->UpAxis(), Vector3::Up), 0.1f);
    }
    EXPECT_LT(Vector3::Angle(motor->ForwardAxis(), Vector3::Back), 1);
}

TEST_F(Player, IsOfferedAWayOutWhenStuckAndPutOnTheGroundNearby)
{
    AddBox({0, -0.6f, 0}, {40, 1, 40}, "rotation: [0, 0, 10]");
    // A wall just ahead, against which the held key makes no progress.
    AddBox({0, 2, 1.1f}, {4, 6, 1});
    AddPlayer();
    player.Hold(KeyCode::W, 1.2f);
    EXPECT_FALSE(PromptShown());
    player.Hold(KeyCode::W, 1.7f);
    game.Run(3);
    EXPECT_TRUE(PromptShown()) << "the offer stands after the keys are released";

    // Down the slope, the lowest of the free spots around.
    player.Press(KeyCode::L);
    // The spot is 5 m away. The slope falls towards -x, where its surface is at about y = -0.97,
    // and the player is put some 0.5 above that.
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{-5, -0.5f, 0}, 0.4f));
    EXPECT_FALSE(PromptShown());

    player.KeyDown(KeyCode::W);
    player.Press(KeyCode::L);
    EXPECT_NEAR(motor->SimPosition().x, -5, 0.2f) << "not again during the cooldown";
}

TEST_F(Player, LosesTheWayOutSoonAfterLettingGoOfTheKeys)
{
    AddBox({0, -0.5f, 0}, {40, 1, 40});
    AddBox({0, 2, 1.1f}, {4, 6, 1});
    AddPlayer();
    player.Hold(KeyCode::W, 2);
    EXPECT_TRUE(PromptShown());
    // The offer outlasts 3 s without keys, as the test above shows, but not 3.6 s. After that the
    // key does nothing.
    game.Run(3.6f);
    EXPECT_FALSE(PromptShown());
    const Vector3 before = motor->SimPosition();
    player.Press(KeyCode::L);
    EXPECT_THAT(motor->SimPosition(), IsNear(before, 0.05f));
}

TEST_F(Player, IsFreedOntoTheVerySpotThatWasFoundFree)
{
    // A 40 degree slope that falls towards +x, where the first and lowest probe of the ring lands. Its surface meets
    // that probe at (5, -4.14), and its normal is (sin 40, cos 40): the spot tested is 0.51 m off the surface along it.
    AddBox({0, -0.6f, 0}, {40, 1, 40}, "rotation: [0, 0, -40]");
    AddPlayer({0, 1, 0});
    // From the surface point: 5 + 0.51 * sin 40 = 5.328 and -4.14 + 0.51 * cos 40 = -3.75.
    const Vector3 tested{5.328f, -3.753f, 0};
    EXPECT_THAT(character->GetComponent<StuckRecovery>()->FindSafeSpot(), IsNear(tested, 0.02f));
    character->GetComponent<StuckRecovery>()->RequestUnstuck();
    // The move must use the tested spot as it is, since shifting it afterwards could push the body
    // into something that was never checked.
    EXPECT_THAT(motor->SimPosition(), IsNear(tested, 0.02f));
}

TEST_F(Player, IsDroppedFromAboveWhenThereIsNoFreeSpot)
{
    AddBox({0, -0.5f, 0}, {2, 1, 2});
    AddPlayer();
    character->GetComponent<StuckRecovery>()->RequestUnstuck();
    // The floor reaches only 1 m from the centre, so the ring 5 m out finds nothing and the
    // fallback of 50 m straight up applies.
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{0, 50, 0}, 0.1f));
}

TEST_F(Player, IsNeverPutOnAPostTopWithNoFloorRoundIt)
{
    // On a tower, ringed by posts whose tops are the only free spots, and lower than the tower's.
    AddBox({0, 2, 0}, {2, 4, 2});
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees put one post under each probe of the ring. For i = 2 the post stands
        // at x = 0, z = 5 with its top at y = 2.
        const float angle = Mathf::Pi * static_cast<float>(i) / 4;
        AddBox(Vector3{std::cos(angle), 0, std::sin(angle)} * 5 + Vector3{0, 1, 0}, {0.4f, 2, 0.4f});
    }
    AddPlayer({0, 4, 0});
    const Vector3 from = motor->SimPosition();
    character->GetComponent<StuckRecovery>()->RequestUnstuck();
    // The post tops are free but too small to count as ground, so the fallback applies, measured
    // from where the player stood.
    EXPECT_THAT(motor->SimPosition(), IsNear(from + Vector3{0, 50, 0}, 0.1f));
}

TEST_F(Player, IsDroppedFromAboveWhenTheRingIsNotSearched)
{
    AddBox({0, -0.5f, 0}, {40, 1, 40});
    AddPlayer();
    const auto recovery = character->GetComponent<StuckRecovery>();
    // The floor is wide enough for the search to succeed, so only this switch can lead to the
    // drop.
    recovery->RingSearch = false;
    recovery->RequestUnstuck();
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{0, 50, 0}, 0.1f));
}

}  // namespace
}  // namespace cw
