/*
 * Checks the shared scheduler that steps motors and platforms: how it shows poses between steps,
 * copes with members that come, go or fail, and moves platforms by their drivers. AddMotor
 * overwrites the fixture's motor and puppet, so tests with several motors keep their own
 * references to the earlier ones.
 */
#include "motor_test.h"

namespace cw {
namespace {

using MotorScheduler = MotorTest;

TEST_F(MotorScheduler, ShowsNewcomersWhereTheyStandAndThenBetweenTheirLastTwoPoses)
{
    const Ref<KinematicPlatformBody> platform = AddPlatform({1, 0, 0});
    AddMotor({0, 7, 0});
    puppet->wanted = Vector3{0, 0, 10};
    game.Step(1, 0.01f);
    EXPECT_EQ(motor->transform->Position(), (Vector3{0, 7, 0}));
    EXPECT_EQ(platform->transform->Position(), (Vector3{0, -0.5f, 0}));

    game.Step(1, 0.015f);
    // The two frames add up to 25 ms, one step of 20 ms and a quarter of the next. The motor is
    // therefore shown a quarter of the way through its step of 0.2, and the platform through its
    // 0.02.
    EXPECT_NEAR(motor->transform->Position().z, 0.05f, 1e-4f);
    EXPECT_NEAR(platform->FrameMoveDelta().x, 0.005f, 1e-5f);
}

TEST_F(MotorScheduler, SkipsThoseRemovedDuringAStepAndLetsNewcomersWait)
{
    AddMotor({0, 0, 0});
    const Ref<Puppet> first = puppet;
    AddMotor({3, 0, 0});
    const Ref<Puppet> removed = puppet;
    AddMotor({6, 0, 0});
    const Ref<Puppet> last = puppet;
    first->beforeStep = [&] {
        // The step count rises only after a step, so this changes the members during the first
        // step alone. The newcomer then takes part in the second step only.
        if (first->steps > 0)
            return;
        removed->gameObject->SetActive(false);
        AddMotor({9, 0, 0});
    };
    FixedSteps(2);
    EXPECT_EQ(removed->steps, 0);
    EXPECT_EQ(last->steps, 2);
    EXPECT_EQ(puppet->steps, 1);
}

TEST_F(MotorScheduler, CarriesOnPastAFailingClientAndAfterItsOwnReplacement)
{
    AddMotor({0, 0, 0});
    puppet->beforeStep = [] { throw std::runtime_error("faulty client"); };
    AddMotor({3, 0, 0});
    MotorSimulationScheduler::Instance()->SetEnabled(false);
    // The disabled scheduler has to be replaced, and the motors added before that must still be
    // stepped by the new one.
    MotorSimulationScheduler::EnsureExists();
    FixedSteps();
    EXPECT_EQ(puppet->steps, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MotorScheduler, LeavesAPlatformWithoutADriverWhereItIs)
{
    const Ref<KinematicPlatformBody> platform = AddPlatform({1, 0, 0});
    platform->Driver = nullptr;
    FixedSteps(3);
    EXPECT_EQ(platform->SimPosition(), (Vector3{0, -0.5f, 0}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MotorScheduler, LoopsAPlatformOverItsTimelineEvenAnEmptyOne)
{
    const auto add = [&](const char* keys) {
        return game.Add<KinematicPlatformBody>(Format(R"(
- name: Lift
  components:
    Rigidbody: {{}}
    KinematicPlatformBody: {{}}
    PlayableDirector: {{timeline: {{tracks: [{{eased: false, position: {}}}]}}}}
    TimelinePlatformDriver: {{Body: ., Director: .}})",
                                                      keys));
    };
    // Keys are a time followed by x, y and z. After 475 steps, or 9.5 s, the loop of 4 s is 1.5 s
    // into its third round, at 2 m/s and a height of 3. The other timeline has a length of zero,
    // over which time cannot be wrapped.
    const auto lift = add("[[0, 0, 0, 0], [4, 0, 8, 0]]");
    const auto still = add("[[0, 5, 0, 0]]");
    FixedSteps(475);
    EXPECT_NEAR(lift->SimPosition().y, 3, 0.05f);
    EXPECT_NEAR(lift->Velocity().y, 2, 0.01f);
    EXPECT_EQ(still->SimPosition(), (Vector3{5, 0, 0}));
}

TEST_F(MotorScheduler, MeasuresATeleportedPlatformsSpeedFromItsNewPoseAndCanRestoreTheOldOne)
{
    const Ref<KinematicPlatformBody> platform = AddPlatform({1, 0, 0}, 90);
    FixedSteps(5);
    const PlatformBodyState saved = platform->CaptureState();
    const Quaternion turnedFrom = platform->StepStartRotation();
    platform->SetPosition({50, 0, 0});
    // Moving the platform must not disturb its turn, whose speed is still measured from the start
    // of the step.
    EXPECT_EQ(platform->StepStartRotation(), turnedFrom);
    FixedSteps();
    // Measured from the old pose, the jump of about 50 m in 0.02 s would count as some 2500 m/s.
    EXPECT_THAT(platform->Velocity(), IsNear(Vector3{1, 0, 0}, 1e-3f));
    EXPECT_THAT(platform->SimPosition(), IsNear(Vector3{50.02f, 0, 0}, 1e-3f));

    platform->RestoreState(saved);
    EXPECT_EQ(platform->transform->Position(), saved.position);
    EXPECT_LT(Quaternion::Angle(platform->transform->Rotation(), saved.rotation), 0.1f);
}

}  // namespace
}  // namespace cw
