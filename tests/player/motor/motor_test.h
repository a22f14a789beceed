#pragma once

#include "platform/physics/rigidbody.h"
#include "platform/scene/register_type.h"
#include "player/motor/kinematic_platform_body.h"
#include "player/motor/motor_simulation_scheduler.h"
#include "support/arena_test.h"

namespace cw {

/// A client that asks for whatever the test tells it to.
class Puppet : public Behaviour, public IMotorCallbacks {
public:
    std::optional<Vector3> wanted;  ///< Without it the velocity is left as the motor has it.
    std::function<void()> beforeStep;
    int steps = 0, wallContacts = 0, overlapContacts = 0;

    void OnBeforeMotorStep(float) override
    {
        if (beforeStep)
            beforeStep();
    }
    void ComputeVelocity(Vector3& velocity, float) override { velocity = wanted.value_or(velocity); }
    void OnSweepContact(Collider&, Vector3 normal, Vector3, SurfaceStabilityReport&) override
    {
        wallContacts += std::abs(normal.y) < 0.01f;
    }
    void OnOverlapContact(Collider&) override { ++overlapContacts; }
    void OnAfterMotorStep(float) override { ++steps; }
};

/// Moves a platform at a steady rate.
class SteadyDriver : public Behaviour, public IPlatformDriver {
public:
    Vector3 velocity;
    float turnSpeed = 0;

    void ComputeGoalPose(Vector3& position, Quaternion& rotation, float dt) override
    {
        position += velocity * dt;
        rotation = Quaternion::Euler(0, turnSpeed * dt, 0) * rotation;
    }
};

class MotorTest : public ArenaTest {
protected:
    /// The latest that were added.
    Ref<CapsuleCharacterMotor> motor;
    Ref<Puppet> puppet;

    MotorTest()
    {
        game.Start();
        RegisterType<Puppet>("Puppet");
        RegisterType<SteadyDriver>("SteadyDriver");
    }

    void AddMotor(Vector3 position, const std::string& settings = "")
    {
        motor = game.Add<CapsuleCharacterMotor>(Format(
            "- {{name: Motor, position: {}, components: {{CapsuleCollider: {{}}, CapsuleCharacterMotor: {{{}}}}}}}",
            Yaml(position), settings));
        puppet = motor->gameObject->AddComponent<Puppet>();
        motor->Client = puppet;
    }
    /// Adds one just above the ground at height 0, and lets it find its footing.
    void AddStandingMotor(Vector3 place = {}, const std::string& settings = "")
    {
        AddMotor(place.WithY(0.002f), settings);
        FixedSteps(2);
        ASSERT_TRUE(motor->GroundContact().StableGround);
    }
    /// 10 m square, with its top at height 0.
    Ref<KinematicPlatformBody> AddPlatform(Vector3 velocity, float turnSpeed = 0)
    {
        const Ref<GameObject> slab = AddBox({0, -0.5f, 0}, {10, 1, 10});
        slab->AddComponent<Rigidbody>();
        const Ref<SteadyDriver> driver = slab->AddComponent<SteadyDriver>();
        driver->velocity = velocity;
        driver->turnSpeed = turnSpeed;
        return slab->AddComponent<KinematicPlatformBody>([&](KinematicPlatformBody& body) { body.Driver = driver; });
    }
};

}  // namespace cw
