/*
 * Drives a capsule motor through small scenes of boxes and platforms and checks where it ends up,
 * how its velocity is bent and what it reports. A test places boxes, adds a motor with a Puppet as
 * its client, sets the wanted velocity or queues a move, and runs fixed steps of 0.02 s. Loops
 * over several cases restart the game first where leftover boxes would disturb the next case. The
 * default capsule radius is 0.5 and the motor keeps a gap of 0.01 to surfaces, and most expected
 * positions follow from these two numbers.
 */
#include "motor_test.h"

namespace cw {
namespace {

using Motor = MotorTest;

TEST_F(Motor, BringsItsSettingsIntoRange)
{
    AddMotor({}, "CapsuleRadius: 3, StepHeightLimit: -1, MinStepDepth: 4");
    EXPECT_FLOAT_EQ(motor->Capsule->Radius(), 1);
    // The height has to follow the radius after it was clamped to 1: a capsule is at least two
    // radii tall, so 2.01 is just above the minimum.
    EXPECT_FLOAT_EQ(motor->Capsule->Height(), 2.01f);
    EXPECT_EQ(motor->StepHeightLimit, 0);
    EXPECT_EQ(motor->MinStepDepth, 1);
}

TEST_F(Motor, StaysPutAndComplainsOnceWithoutAClientOrACapsule)
{
    AddMotor({0, 5, 0});
    motor->Client = nullptr;
    motor->MoveVelocity = {1, 0, 0};
    game.Add("- {name: Bare, components: {CapsuleCharacterMotor: {}}}");
    FixedSteps(5);
    EXPECT_EQ(motor->transform->Position(), (Vector3{0, 5, 0}));
    // One error for each of the two motors, although both went through five steps.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Motor, BendsItsVelocityOnWhatItHits)
{
    struct Case {
        const char* what;
        bool grounded;
        Vector3 wanted, bent;
        bool secondWall = false;
    };
    const Case cases[] = {
        {"head-on in the air", false, {5, 0, 0}, {0, 0, 0}},
        {"along a wall", true, {4, 0, 3}, {0, 0, 3}},
        {"down a corner", false, {5, -5, 4}, {0, -5, 0}, true},
        {"into a corner", true, {5, 0, 4}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        game.Restart();
        AddFloor();
        // The wall's face is at x = 0.53, 0.03 from the capsule, and the second wall's at z =
        // 0.54. One step at 5 m/s covers 0.1, so a single step is enough to hit, and the velocity
        // read afterwards is the bent one.
        AddBox({1.03f, 10, 0}, {1, 20, 20});
        if (c.secondWall)
            AddBox({0, 10, 1.04f}, {20, 20, 1});
        c.grounded ? AddStandingMotor() : AddMotor({0, 8, 0});
        puppet->wanted = c.wanted;
        FixedSteps();
        EXPECT_THAT(motor->MoveVelocity, IsNear(c.bent, 0.001f)) << c.what;
    }
}

TEST_F(Motor, LaysItsLevelSpeedOntoTheGroundWhenItLands)
{
    AddBox({0, 0, 0}, {40, 1, 40}, "rotation: [0, 0, 45]");
    AddMotor({0, 2, 0});
    // Each laying drops the vertical part and turns the level speed along the slope at full
    // length. So 5 becomes (3.54, 3.54), and its level 3.54 then becomes (2.5, 2.5). The fall of
    // 10 adds nothing.
    motor->MoveVelocity = {5, -10, 0};
    ASSERT_TRUE(game.RunUntil([&] { return motor->GroundContact().StableGround; }, 1));
    // Once where the sweep meets the slope, and once more where the probe finds it as ground.
    EXPECT_THAT(motor->MoveVelocity, IsNear(Vector3{2.5f, 2.5f, 0}, 0.01f));
}

TEST_F(Motor, ClimbsOnlyTheStepsThatItShould)
{
    struct Case {
        const char* what;
        float height;
        const char* settings;
        bool climbs;
        bool lowCeiling = false;
    };
    const Case cases[] = {
        {"a low step", 0.3f, "", true},
        {"a step near the limit", 0.45f, "", true},
        {"a high step", 0.6f, "", false},
        {"a raised limit", 0.8f, "StepHeightLimit: 1", true},
        {"climbing off", 0.4f, "StepClimbing: \"Off\"", false},
        {"no headroom", 0.4f, "", false, true},
    };
    for (const Case& c : cases) {
        game.Restart();
        AddFloor();
        // The riser is at z = 2. Fifty steps at 4 m/s would reach z = 4, while a blocked capsule
        // stops near 1.5, so 2.5 tells the two apart.
        AddBox({0, c.height / 2, 7}, {10, c.height, 10});
        if (c.lowCeiling)
            AddBox({0, 2.6f, 0}, {10, 1, 30});
        AddStandingMotor({}, c.settings);
        puppet->wanted = Vector3{0, 0, 4};
        FixedSteps(50);
        EXPECT_EQ(motor->SimPosition().z > 2.5f, c.climbs) << c.what;
        EXPECT_NEAR(motor->SimPosition().y, c.climbs ? c.height + Gap : Gap, c.climbs ? 0.001f : 0.1f) << c.what;
    }
}

TEST_F(Motor, StepsOverAVerticalRiserWithoutReportingIt)
{
    AddFloor();
    AddBox({0, 0.15f, 7}, {10, 0.3f, 10});
    // The small radius makes the riser, 0.3 high, meet the straight side of the capsule and not
    // its rounded foot. The contact normal is then level, which is just what the Puppet would
    // count as a wall contact.
    AddStandingMotor({0, 0, 1.77f}, "CapsuleRadius: 0.2");
    puppet->wanted = Vector3{0, 0, 15};
    FixedSteps();
    EXPECT_GT(motor->SimPosition().y, 0.25f);
    EXPECT_EQ(puppet->wallContacts, 0);
}

TEST_F(Motor, FollowsStairsDownButLeavesTheGroundAtADrop)
{
    for (const float drop : {0.3f, 3.0f}) {
        game.Restart();
        AddBox({0, -5, -4}, {10, 10, 10});
        // Both boxes meet at z = 1, and 30 steps carry the motor 2.4 m, well past that edge.
        // Ground 0.3 lower must pull it down, ground 3 m lower must not.
        AddBox({0, -drop - 5, 6}, {10, 10, 10});
        AddStandingMotor();
        puppet->wanted = Vector3{0, 0, 4};
        FixedSteps(30);
        EXPECT_EQ(motor->GroundContact().StableGround, drop < 1);
        EXPECT_NEAR(motor->SimPosition().y, drop < 1 ? Gap - drop : Gap, 0.02f) << "this client has no gravity";
    }
}

TEST_F(Motor, StandsOnALedgeOnlyWithinItsOverhang)
{
    AddBox({0, -0.5f, -5}, {10, 1, 10});
    AddStandingMotor({0, 0, -1}, "MaxLedgeOverhang: 0.2, StepClimbing: \"Off\"");
    for (const float beyondEdge : {0.15f, 0.25f}) {
        // The ledge ends at z = 0, so the capsule's axis hangs over by beyondEdge. With a radius
        // of 0.5 part of the capsule is above the ledge both times, and only the overhang limit of
        // 0.2 decides.
        motor->WarpPosition({0, Gap, beyondEdge});
        FixedSteps();
        EXPECT_EQ(motor->GroundContact().StableGround, beyondEdge < 0.2f);
    }
}

TEST_F(Motor, LiftsOffWhileGroundingIsSuspended)
{
    AddFloor();
    AddStandingMotor();
    motor->SuspendGrounding(0.07f);
    // Three steps last 0.06 s and four last 0.08 s, so the suspension of 0.07 s has just run out
    // after the fourth.
    FixedSteps(4);
    EXPECT_FALSE(motor->GroundContact().AnyGround);
    EXPECT_FALSE(motor->IsGroundingSuspended());
    EXPECT_NEAR(motor->SimPosition().y, Gap + 4 * 0.0075f, 1e-4f);
}

TEST_F(Motor, LeavesAWallThatItWasPutInAndReportsIt)
{
    AddBox({0.8f, 0, 0}, {1, 20, 20});
    AddMotor({}, "ReportEndOfStepOverlaps: true");
    // The Puppet has no wanted velocity and passes this one on as it is, so the motor itself must
    // discard it.
    motor->MoveVelocity = {std::nanf(""), 0, 0};
    FixedSteps();
    // The wall's face at x = 0.3 reaches 0.2 into the capsule, which is pushed out by that much
    // plus the gap of 0.01.
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{-0.21f, 0, 0}, 1e-4f));
    EXPECT_EQ(motor->OverlapCount(), 1);
    EXPECT_EQ(puppet->overlapContacts, 1);
}

TEST_F(Motor, IsStoppedByAWallThatItExactlyTouches)
{
    AddBox({1, 0, 0}, {1, 20, 20});
    AddMotor({});
    // One step would cover 1 m towards the wall, right through its face. Only the 0.1 along the
    // wall may remain.
    puppet->wanted = Vector3{50, 0, 5};
    FixedSteps();
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{0, 0, 0.1f}, 0.011f));
}

TEST_F(Motor, KeepsQueuedMovesWithinWallsAndItsPlane)
{
    AddBox({3, 0, 0}, {1, 20, 20});
    AddMotor({}, "PlanarConstraint: true");
    motor->QueueMoveTo({10, 0, 0});
    motor->QueueRotateTo(Quaternion::Euler(0, 90, 0));
    puppet->wanted = Vector3{0, 1, 1};
    FixedSteps();
    // The wall's face is at 2.5, less the radius and the gap. Of the wanted velocity the step
    // keeps 0.02 upwards, while the constraint removes the part along z.
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{1.99f, 0.02f, 0}, 1e-3f));
    EXPECT_THAT(motor->ForwardAxis(), IsNear(Vector3::Right, 1e-4f));
}

TEST_F(Motor, ReplaysTheSameStepsFromARestoredState)
{
    AddFloor();
    AddBox({0, 0.15f, 7}, {10, 0.3f, 10});
    AddStandingMotor();
    motor->MoveVelocity = {1, 0, 4};
    const MotorState saved = motor->CaptureState();
    FixedSteps(40);
    const Vector3 first = motor->SimPosition();
    motor->RestoreState(saved);
    FixedSteps(40);
    // Compared exactly, not within a tolerance: the saved state must hold all that influences the
    // 40 steps, which include climbing onto the box.
    EXPECT_EQ(motor->SimPosition(), first);
}

TEST_F(Motor, SharesItsMomentumWithABodyOrPassesThroughIt)
{
    for (const bool blocking : {true, false}) {
        game.Restart();
        const auto body = AddBox({1.02f, 1, 0}, Vector3::One)->AddComponent<Rigidbody>();
        AddMotor({}, blocking ? "" : "PushMode: PassThroughDynamic");
        motor->MoveVelocity = {1, 0, 0};
        // The scheduler is called directly, with no game frame around it, so the velocities are
        // read straight after the exchange. The momentum of 1 is shared as 0.5 and 0.5.
        MotorSimulationScheduler::StepAll(Time::FixedDeltaTime);
        EXPECT_NEAR(motor->MoveVelocity.x, blocking ? 0.5f : 1, 1e-3f);
        EXPECT_NEAR(body->LinearVelocity().x, blocking ? 0.5f : 0, 1e-3f);
    }
}

TEST_F(Motor, RidesAPlatformAndKeepsItsSpeedOverTheGroundOnAndOffIt)
{
    AddPlatform({2, 0, 0});
    AddMotor({0, 0.002f, 0});
    FixedSteps();
    // On landing the motor keeps its speed in the world, which is zero, and does not take on the
    // platform's 2 m/s at once.
    EXPECT_THAT(motor->Velocity(), IsNear(Vector3::Zero, 1e-3f));

    puppet->wanted = Vector3::Zero;
    FixedSteps(50);
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{2, Gap, 0}, 1e-3f));

    // The Puppet would otherwise overwrite the velocity with zero, hiding the 2 m/s that the motor
    // takes along when it leaves the platform.
    puppet->wanted.reset();
    motor->SuspendGrounding(0.1f);
    FixedSteps();
    EXPECT_FALSE(motor->CarrierBody());
    EXPECT_THAT(motor->MoveVelocity, IsNear(Vector3{2, 0, 0}, 1e-3f));
}

TEST_F(Motor, TurnsAndRisesWithAPlatformEitherWayRound)
{
    for (const float sense : {1.0f, -1.0f}) {
        game.Restart();
        AddPlatform({0, sense, 0}, 90 * sense);
        AddMotor({0, 0.002f, 3});
        puppet->wanted = Vector3::Zero;
        FixedSteps(50);
        // In one second the platform makes a quarter turn and moves 1 m, so a rider at z = 3 ends
        // at x = 3 above, or at x = -3 below.
        EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{3 * sense, sense + Gap, 0}, 0.01f));
        EXPECT_THAT(motor->ForwardAxis(), IsNear(Vector3{sense, 0, 0}, 0.01f));
    }
}

TEST_F(Motor, StandsStillWhenItsClientAsksForAVelocityThatIsNotANumber)
{
    AddFloor();
    AddStandingMotor();
    // Without collisions no sweep stands between the velocity and the position. The valid 1 along
    // z must be dropped too, as it would move the motor 0.04.
    motor->EnableMoveCollisions(false);
    puppet->wanted = Vector3{std::nanf(""), 0, 1};
    FixedSteps(2);
    EXPECT_THAT(motor->SimPosition(), IsNear(Vector3{0, Gap, 0}, 1e-3f));
}

}  // namespace
}  // namespace cw
