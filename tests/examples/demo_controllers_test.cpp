/*
 * Drives the example controllers by keys and mouse and reads the result from the capsule motor.
 * Begin starts a new game for one controller, with a floor and the input that goes with it, and
 * replaces motor, so references from an earlier Begin are not to be used after it. Tests then
 * press keys, let fixed steps or time pass and look at position, velocity and state.
 */
#include "examples/controllers/climb_ladder.h"
#include "examples/controllers/demo_inputs.h"
#include "support/arena_test.h"

namespace cw {
namespace {

class DemoControllers : public ArenaTest {
protected:
    Ref<CapsuleCharacterMotor> motor;

    /// A fresh floor with that controller, and its input, standing at the origin.
    template <class Controller = DemoWalker>
    Ref<Controller> Begin(const std::string& controller, const std::string& fields = "")
    {
        // The input's name follows from the controller's: DemoMoveController gives DemoMoveInput,
        // and DemoBaselineControllerCopy gives DemoBaselineInputCopy. A name without "Controller"
        // would make replace throw.
        std::string input = controller;
        input.replace(input.find("Controller"), std::string_view("Controller").size(), "Input");
        game.Restart();
        AddFloor();
        motor = game.Add<CapsuleCharacterMotor>(Format(R"(
- prefab: examples/rig
  overrides:
    Character:
      components:
        {}: {{capsuleMotor: ., meshRoot: Figure, {}}}
        {}: {{character: ., orbitCamera: ../Camera, cameraFollowPoint: Focus}})",
                                                       controller, fields, input));
        // These steps let the character settle on the floor before a test begins.
        FixedSteps(5);
        return motor->GetComponent<Controller>();
    }
    void Tap(KeyCode key)
    {
        player.KeyDown(key);
        // Fixed steps pass while the key is down, so the controller sees the press before the
        // release.
        FixedSteps();
        player.KeyUp(key);
        FixedSteps(2);
    }
};

TEST_F(DemoControllers, EachCanDoWhatItShowsAndNothingElseWhateverItsFieldsSay)
{
    const std::pair<const char*, std::function<bool(DemoWalker&)>> trials[] = {
        {"walk",
         [&](DemoWalker&) {
             player.Hold(KeyCode::W, 0.5f);
             return motor->SimPosition().z > 3;
         }},
        {"jump",
         [&](DemoWalker&) {
             Tap(KeyCode::Space);
             return motor->MoveVelocity.y > 8;
         }},
        {"double",
         [&](DemoWalker&) {
             // By the time of the second press the first jump has slowed, so a speed above 8 needs
             // another jump.
             player.Hold(KeyCode::Space, 0.3f);
             Tap(KeyCode::Space);
             return motor->MoveVelocity.y > 8;
         }},
        {"wall",
         [&](DemoWalker&) {
             // The wall's near face is at z = 0.6 and it reaches from y = 0 to 20, so a walker
             // falling from 15 still has wall in front of it when it jumps.
             AddBox({0, 10, 1.1f}, {10, 20, 1});
             motor->SuspendGrounding(0.1f);
             motor->WarpPosition({0, 15, 0});
             player.KeyDown(KeyCode::W);
             FixedSteps(15);
             Tap(KeyCode::Space);
             return motor->MoveVelocity.z < -5;
         }},
        {"impulse",
         [&](DemoWalker& walker) {
             walker.AddImpulse({5, 0, 0});
             FixedSteps(50);
             // The impulse must have moved the walker and then worn off entirely.
             return motor->SimPosition().x > 0.2f && motor->MoveVelocity == Vector3::Zero;
         }},
        {"crouch",
         [&](DemoWalker& walker) {
             player.KeyDown(KeyCode::C);
             FixedSteps(2);
             return motor->CapsuleHeight < 1.1f && walker.meshRoot->LocalScale().y == 0.5f;
         }},
        {"tilt",
         [&](DemoWalker& walker) {
             // Up turns against gravity: (10, 30, 0) has a length of about 31.6, so x comes to
             // about 0.316, just over the limit.
             walker.gravity = {-10, -30, 0};
             FixedSteps(2);
             return motor->UpAxis().x > 0.3f;
         }},
        {"ignore",
         [&](DemoWalker& walker) {
             walker.ignoredColliders = {motor->GroundContact().GroundCollider};
             FixedSteps(20);
             return motor->SimPosition().y < -1;
         }},
    };
    const char* const everything = "walk jump double wall impulse crouch tilt ignore";
    const std::pair<const char*, std::string_view> abilities[] = {
        {"DemoMoveController", "walk"},
        {"DemoCameraFacingController", "walk"},
        {"DemoJumpController", "walk jump"},
        {"DemoDoubleJumpController", "walk jump double"},
        {"DemoWallJumpController", "walk jump double wall"},
        {"DemoLandingLogController", "walk jump double wall"},
        {"DemoImpulseController", "walk jump double wall impulse"},
        {"DemoCrouchController", "walk jump double wall impulse crouch"},
        {"DemoBaselineController", "walk jump double wall impulse crouch tilt"},
        {"DemoBaselineControllerCopy", "walk jump double wall impulse crouch tilt"},
        {"DemoReferenceController", everything},
        {"DemoPausableController", everything},
        {"DemoLadderController", everything},
        {"DemoSwimController", everything},
        {"DemoNoClipController", everything},
        {"DemoChargeController", everything},
    };
    // Sixteen controllers with eight trials make 128 runs, each from a new Begin. The optional
    // abilities are switched on in all of them, so a controller that lacks one must lack it by its
    // type. The lookup is by substring, which works as long as no ability's name is part of
    // another's.
    for (const auto& [controller, can] : abilities)
        for (const auto& [ability, succeeds] : trials)
            EXPECT_EQ(
                succeeds(*Begin(controller, "doubleJumpEnabled: true, wallJumpEnabled: true, tiltToGravity: true")),
                can.find(ability) != can.npos)
                << controller << ": " << ability;
}

TEST_F(DemoControllers, AnAirJumpNeedsAFirstJumpAndComesOnlyOnce)
{
    Begin("DemoDoubleJumpController", "doubleJumpEnabled: true");
    // The fall starts without a jump, so the press must not count as an air jump.
    motor->WarpPosition({0, 3, 0});
    FixedSteps(5);
    Tap(KeyCode::Space);
    EXPECT_LT(motor->MoveVelocity.y, 0);

    game.Run(1);
    // The first press jumps, the second is the air jump and the third must do nothing: the walker
    // is falling when it ends.
    for (int press = 0; press < 3; ++press)
        player.Hold(KeyCode::Space, 0.4f);
    EXPECT_LT(motor->MoveVelocity.y, 0);
}

TEST_F(DemoControllers, AnIgnoredCeilingStillKeepsTheReferenceControllerCrouched)
{
    const Ref<DemoWalker> walker = Begin("DemoReferenceController");
    // The box's underside is at 1.5, too low to stand under.
    walker->ignoredColliders = {AddBox({0, 2, 0}, {4, 1, 4})->GetComponent<Collider>()};
    Tap(KeyCode::C);
    EXPECT_TRUE(walker->IsCrouched());
}

TEST_F(DemoControllers, OnlyTheCrouchControllerStandsUpIntoWhatItsMotorPassesThrough)
{
    for (const auto& [controller, standsUp] :
         {std::pair{"DemoCrouchController", true}, {"DemoReferenceController", false}}) {
        const Ref<DemoWalker> walker = Begin(controller);
        motor->PushMode = BodyPushMode::PassThroughDynamic;
        player.KeyDown(KeyCode::C);
        FixedSteps();
        // Added once the walker is crouching. It is a dynamic body, which the motor is set to pass
        // through, and without gravity it stays at its height.
        AddBox({0, 2, 0}, {4, 1, 4}, "rigidbody: {useGravity: false}");
        player.KeyUp(KeyCode::C);
        FixedSteps(2);
        EXPECT_EQ(walker->IsCrouched(), !standsUp) << controller;
    }
}

TEST_F(DemoControllers, TheImpulseKeyKicksAndTheLandingLogHearsEachChangeOnce)
{
    Begin("DemoImpulseController");
    Tap(KeyCode::Q);
    EXPECT_GT(motor->MoveVelocity.y, 8);

    Begin("DemoLandingLogController");
    std::vector<std::string> lines;
    // Installed after Begin, so that lines from the setup are not collected.
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    player.Hold(KeyCode::Space, 1.5f);
    EXPECT_THAT(lines, testing::ElementsAre(testing::EndsWith("left the ground"), testing::EndsWith("landed")));
}

TEST_F(DemoControllers, CameraFacingTurnsTheMeshInTheSameFrame)
{
    const Ref<DemoWalker> walker = Begin("DemoCameraFacingController");
    player.MoveMouseBy({500, 0});
    EXPECT_NEAR(walker->meshRoot->EulerAngles().y, 65, 0.1f);
}

TEST_F(DemoControllers, APausedControllerDriftsAndHearsNothing)
{
    const auto pausable = Begin<DemoPausableController>("DemoPausableController");
    player.Hold(KeyCode::W, 1);
    pausable->ChangeState(DemoControllerState::Paused);
    const Vector3 drift = motor->MoveVelocity;
    // Neither this nor the jump key may change the velocity while paused. The x near 0 at the end
    // shows that the impulse was not saved up for later either.
    pausable->AddImpulse({50, 0, 0});
    player.Hold(KeyCode::Space, 0.5f);
    EXPECT_THAT(motor->MoveVelocity, IsNear(drift, 1e-3f));

    pausable->ChangeState(DemoControllerState::Default);
    game.Run(1);
    EXPECT_EQ(motor->MoveVelocity, Vector3::Zero);
    EXPECT_NEAR(motor->SimPosition().x, 0, 1e-3f);
}

TEST_F(DemoControllers, AChargeSlidesAlongAGlancingWallUntilItsTimeIsUp)
{
    const auto charger = Begin<DemoChargeController>("DemoChargeController");
    AddBox({0, 2, 8}, {1, 4, 60}, "rotation: [0, 20, 0]");
    Tap(KeyCode::Q);
    game.Run(1.6f);
    // A charge that stopped dead at the slanted wall would not get this far. At 1.6 s the walker
    // has come to rest but is still in the charging state, which ends within the next second.
    EXPECT_GT(motor->SimPosition().z, 18);
    EXPECT_LT(motor->MoveVelocity.Magnitude(), 0.1f);
    EXPECT_EQ(charger->State(), DemoControllerState::Charging);
    game.Run(1);
    EXPECT_EQ(charger->State(), DemoControllerState::Default);
}

TEST_F(DemoControllers, AClimberGetsOffByLettingGoByTheBottomOrByLosingTheLadder)
{
    const std::function<void(GameObject&)> ways[] = {
        [&](GameObject&) { Tap(KeyCode::E); },
        [&](GameObject&) { player.Hold(KeyCode::S, 0.6f); },
        [&](GameObject& ladder) { Destroy(ladder); },
    };
    for (const auto& getOff : ways) {
        // With no anchoring time the climber is on the ladder at once, so its position can be
        // checked right after E.
        const auto climber =
            Begin<DemoLadderController>("DemoLadderController", "ladderLayers: Interactable, anchoringDuration: 0");
        const Ref<GameObject> ladder = game.Add(R"(
- name: Ladder
  layer: Interactable
  position: [0.4, 0.5, 0]
  boxCollider: {size: [1, 10, 1], isTrigger: true}
  components: {ClimbLadder: {segmentLength: 5, bottomRelease: Foot}}
  children: [{name: Foot, position: [0, 0, -0.4]}])");
        Tap(KeyCode::E);
        FixedSteps();
        EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{0.4f, 0.5f, 0}, 1e-3f));
        // Climbing first gives each way off some height to come down from. Holding S lasts 0.6 s,
        // longer than the 0.5 s up, so it reaches the bottom.
        player.Hold(KeyCode::W, 0.5f);

        getOff(*ladder);
        game.Run(1);
        EXPECT_EQ(climber->State(), DemoControllerState::Default);
        EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{0.4f, Gap, 0}, 1));
        EXPECT_TRUE(motor->GroundContact().StableGround);
    }
}

TEST_F(DemoControllers, ASwimmerWhoLosesTheWaterFalls)
{
    const auto swimmer =
        Begin<DemoSwimController>("DemoSwimController", "waterLayers: Water, swimReferencePoint: Chest");
    const Ref<GameObject> water = AddBox({}, {20, 20, 20}, "layer: Water");
    // As a trigger the box lets the swimmer be inside it instead of blocking.
    water->GetComponent<Collider>()->SetTrigger(true);
    player.Hold(KeyCode::Space, 1);
    // A second without input: the swimmer must keep its height instead of sinking.
    game.Run(1);
    EXPECT_GT(motor->SimPosition().y, 3);

    // The water vanishes around the swimmer instead of being left, and the swimming state must
    // still end.
    Destroy(water);
    game.Run(1);
    EXPECT_EQ(swimmer->State(), DemoControllerState::Default);
    EXPECT_TRUE(motor->GroundContact().StableGround);
}

}  // namespace
}  // namespace cw
