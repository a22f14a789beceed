#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "player/controller/player_character_controller.h"
#include "player/controller/player_input_driver.h"
#include "player/motor/capsule_character_motor.h"
#include "player/motor/motor_simulation_scheduler.h"
#include "support/game_test.h"

namespace cw {
namespace {

using MotorRandomWalk = GameTest;

/// A loose body may tumble into the capsule between steps, and is pushed off again.
bool IsLoose(const Collider& collider)
{
    return collider.AttachedRigidbody() && !collider.AttachedRigidbody()->IsKinematic();
}

float DeepestPenetration(const CapsuleCharacterMotor& motor)
{
    std::array<Ref<Collider>, 16> touching;
    const int count = motor.CollectSolidOverlaps(motor.SimPosition(), motor.SimRotation(), touching);
    float deepest = 0;
    for (const Ref<Collider>& other : std::span(touching).first(count)) {
        if (IsLoose(*other))
            continue;
        if (const auto way =
                Physics::ComputePenetration(*motor.Capsule, motor.SimPosition(), motor.SimRotation(), *other,
                                            other->transform->Position(), other->transform->Rotation()))
            deepest = std::max(deepest, way->distance);
    }
    return deepest;
}

/// A step may bend round a corner, so a wall counts as passed only when it lies across the whole width of the path.
bool PassedThroughAWall(const CapsuleCharacterMotor& motor, Vector3 from)
{
    const Vector3 way = motor.SimPosition() - from;
    const Vector3 side = Vector3::Cross(Vector3::Up, way).Normalized() * motor.CapsuleRadius / 2;
    return std::ranges::all_of(std::array{side, -side}, [&](Vector3 offset) {
        std::array<RaycastHit, 16> hits;
        const Vector3 start = from + motor.CapsuleCentreLocal() + offset;
        const MotorCast cast = motor.RaycastSolid(start, way.Normalized(), way.Magnitude(), hits);
        return cast && !IsLoose(*cast.closest.collider);
    });
}

TEST_F(MotorRandomWalk, NeverEndsInsideTheCourseOrBeyondItsWalls)
{
    game.Start(3);
    game.Step();
    // So that platforms stand where the motor saw them.
    MotorSimulationScheduler::Settings().Interpolate = false;
    FindObjectOfType<PlayerInputDriver>()->SetEnabled(false);
    const Ref<PlayerCharacterController> character = PlayerCharacterController::Instance();
    const Ref<CapsuleCharacterMotor> motor = character->CapsuleMotor;

    Vector3 velocity;
    int stepsAloft = 0;
    for (int step = 0; step < 100'000; ++step) {
        if (step % 20 == 0)
            velocity =
                Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0) * Vector3::Forward * Random::Range(0.0f, 50.0f);
        // Now and then it is dropped somewhere else, so that it gets onto roofs and out of traps.
        if (step % 400 == 0)
            motor->WarpPosition({Random::Range(-23.0f, 23.0f), 8, Random::Range(0.0f, 52.0f)});
        character->ApplyPlayerInput({.jumpPressed = Random::Value() < 0.01f});
        motor->MoveVelocity = velocity.WithY(Mathf::Clamp(motor->MoveVelocity.y, -30, 10));

        const Vector3 from = motor->SimPosition();
        game.Step(1, Time::FixedDeltaTime);
        const Vector3 to = motor->SimPosition();
        const auto where = [&] {
            return Format("step {} from {} to {}", step, testing::PrintToString(from), testing::PrintToString(to));
        };
        ASSERT_TRUE(to.IsFinite() && motor->Velocity().IsFinite() && motor->SimRotation().IsFinite()) << where();
        ASSERT_TRUE(std::abs(to.x) < 24 && to.z > -12 && to.z < 56) << where();
        ASSERT_LT(DeepestPenetration(*motor), 0.001f) << where();
        ASSERT_FALSE(PassedThroughAWall(*motor, from)) << where();
        stepsAloft += motor->GroundContact().StableGround && to.y > 0.05f;
    }
    EXPECT_GT(stepsAloft, 2000) << "the walk must have met the obstacles";
}

}  // namespace
}  // namespace cw
