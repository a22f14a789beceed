/*
 * Advances all registered motors and platforms in fixed steps and blends their transforms in the
 * frames between. FixedUpdate leads to StepAll, which brackets Step with BeginInterpolatedStep and
 * EndInterpolatedStep; LateUpdate then shows poses between the recorded start and the simulated
 * end. The member lists, the settings and the time of the last step live in `simulation`, not in
 * the component, so a replaced scheduler finds them again. Step works on copies of the lists it is
 * given, since a member's code may register or unregister others while it runs.
 */
#include "player/motor/motor_simulation_scheduler.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/run_static.h"
#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"
#include "player/motor/kinematic_platform_body.h"

namespace cw {
namespace {

/// Early, so that every camera's LateUpdate follows poses that are already blended.
constexpr int SchedulerOrder = -100;

template <class T>
struct Roster {
    std::vector<Ref<T>> registered;
    std::vector<Ref<T>> stepping;  ///< The running step's own copy; kept for its memory.

    void Remove(Ref<T> member)
    {
        // An unknown member is no error: nothing is erased here, and the replacement below finds
        // no match.
        if (const auto found = std::find(registered.begin(), registered.end(), member); found != registered.end())
            registered.erase(found);
        // Blanked, not erased: Pass walks this list by index, and closing the gap would make it
        // miss the member that moved up.
        std::replace(stepping.begin(), stepping.end(), member, Ref<T>());
    }

    /// A member that throws loses its own turn and nobody else's.
    template <class Action>
    void Pass(Action action)
    {
        // Each entry is read afresh on its turn, so one that an earlier action unregistered or
        // destroyed is passed over.
        for (std::size_t i = 0; i < stepping.size(); ++i)
            if (T* member = stepping[i].Get())
                Guarded(member, "a motor step", [&] { action(*member); });
    }
};

/// Outlives any one scheduler object.
struct Simulation {
    MotorSimulationSettings settings;
    Roster<CapsuleCharacterMotor> motors;
    Roster<KinematicPlatformBody> platforms;
    // Negative until the first interpolated step; InterpolateTransforms then keeps its blend
    // factor at 0.
    double lastStepTime = -1;
    float lastStepDelta = -1;
};

RunStatic<Simulation> simulation;

}  // namespace

void MotorSimulationScheduler::Describe(Schema<MotorSimulationScheduler>& schema)
{
    schema.ExecutionOrder(SchedulerOrder);
}

void MotorSimulationScheduler::EnsureExists()
{
    if (Instance())
        return;
    simulation->settings = {};
    const Ref<GameObject> holder = GameObject::Create("Motor scheduler");
    holder->AddComponent<MotorSimulationScheduler>();
    DontDestroyOnLoad(holder);
}

MotorSimulationSettings& MotorSimulationScheduler::Settings()
{
    return simulation->settings;
}

MotorSimulationScheduler::MotorList MotorSimulationScheduler::Motors()
{
    // A view of the live list, which a registration or removal can invalidate. Don't hold on to it
    // across either.
    return simulation->motors.registered;
}

MotorSimulationScheduler::PlatformList MotorSimulationScheduler::Platforms()
{
    return simulation->platforms.registered;
}

void MotorSimulationScheduler::RegisterMotor(Ref<CapsuleCharacterMotor> motor)
{
    simulation->motors.registered.push_back(motor);
}

void MotorSimulationScheduler::UnregisterMotor(Ref<CapsuleCharacterMotor> motor)
{
    simulation->motors.Remove(motor);
}

void MotorSimulationScheduler::RegisterPlatform(Ref<KinematicPlatformBody> platform)
{
    simulation->platforms.registered.push_back(platform);
    // The frames between steps are filled by ShowBlend, so the body must not smooth its own motion
    // as well.
    platform->Body->interpolation = RigidbodyInterpolation::None;
}

void MotorSimulationScheduler::UnregisterPlatform(Ref<KinematicPlatformBody> platform)
{
    simulation->platforms.Remove(platform);
}

void MotorSimulationScheduler::SetMotorCapacity(int capacity)
{
    // A negative capacity, turned into an unsigned size, would be enormous and make reserve throw.
    // A smaller capacity than the present one changes nothing.
    simulation->motors.registered.reserve(std::max(capacity, 0));
}

void MotorSimulationScheduler::SetPlatformCapacity(int capacity)
{
    simulation->platforms.registered.reserve(std::max(capacity, 0));
}

void MotorSimulationScheduler::Step(float dt, MotorList motorList, PlatformList platformList)
{
    auto& motors = simulation->motors;
    auto& platforms = simulation->platforms;
    // The working lists are shared by all calls, so a member must not call Step from within its
    // own step: that would replace the lists under the running passes.
    motors.stepping.assign(motorList.begin(), motorList.end());
    platforms.stepping.assign(platformList.begin(), platformList.end());

    // Riders find their platform where it was, travel with its new velocity, and meet it again where it now is.
    platforms.Pass([dt](KinematicPlatformBody& platform) { platform.StepVelocity(dt); });
    motors.Pass([dt](CapsuleCharacterMotor& motor) { motor.StepGroundingPhase(dt); });
    platforms.Pass([](KinematicPlatformBody& platform) { platform.PlaceAtSimPose(); });
    // The transform is written in the same turn as the movement, before the next motor moves. It
    // is checked again because the movement phase may have destroyed the object.
    motors.Pass([dt](CapsuleCharacterMotor& motor) {
        motor.StepMovementPhase(dt);
        if (motor.transform)
            motor.transform->SetPositionAndRotation(motor.SimPosition(), motor.SimRotation());
    });

    // Drops the references but keeps the allocation for the next step.
    motors.stepping.clear();
    platforms.stepping.clear();
}

void MotorSimulationScheduler::StepAll(float dt)
{
    // Read once, so that a member that switches the setting during the step cannot leave a
    // beginning without its end.
    const bool interpolate = Settings().Interpolate;
    if (interpolate)
        BeginInterpolatedStep();
    Step(dt, Motors(), Platforms());
    if (interpolate)
        EndInterpolatedStep(dt);
}

void MotorSimulationScheduler::OnDisable()
{
    // Disabling ends this scheduler for good, object and all. With the instance released first,
    // EnsureExists can make a new one, which carries on with the same lists.
    ReleaseInstance();
    Destroy(gameObject);
}

void MotorSimulationScheduler::FixedUpdate()
{
    if (Settings().AutoSimulate)
        StepAll(Time::DeltaTime());
}

void MotorSimulationScheduler::LateUpdate()
{
    if (Settings().Interpolate)
        InterpolateTransforms();
}

/// Puts everything back where the simulation left it, so that the step's queries see the true poses.
void MotorSimulationScheduler::BeginInterpolatedStep()
{
    for (const Ref<CapsuleCharacterMotor>& motor : Motors()) {
        // The old end pose becomes the new start. This has to be saved before Step changes the
        // simulated pose.
        motor->InterpolationFromPosition = motor->SimPosition();
        motor->InterpolationFromRotation = motor->SimRotation();
        motor->transform->SetPositionAndRotation(motor->SimPosition(), motor->SimRotation());
    }
    for (const Ref<KinematicPlatformBody>& platform : Platforms()) {
        platform->InterpolationFromPosition = platform->SimPosition();
        platform->InterpolationFromRotation = platform->SimRotation();
        platform->PlaceAtSimPose();
    }
}

/// Shows the start of the step again: the coming frames blend from there.
void MotorSimulationScheduler::EndInterpolatedStep(float dt)
{
    simulation->lastStepTime = Time::PreciseNow();
    simulation->lastStepDelta = dt;
    for (const Ref<CapsuleCharacterMotor>& motor : Motors())
        motor->transform->SetPositionAndRotation(motor->InterpolationFromPosition, motor->InterpolationFromRotation);
    for (const Ref<KinematicPlatformBody>& platform : Platforms())
        platform->HandMoveToPhysics();
}

void MotorSimulationScheduler::InterpolateTransforms()
{
    const auto sinceStep = static_cast<float>(Time::PreciseNow() - simulation->lastStepTime);
    // With a step of 0.02 s, a frame 0.005 s after it gets t = 0.25. A late frame is held at 1,
    // the last simulated pose, and nothing is extrapolated. A step of zero length gives 0 and
    // avoids the division.
    const float t = simulation->lastStepDelta > 0 ? Mathf::Clamp01(sinceStep / simulation->lastStepDelta) : 0;
    for (const Ref<CapsuleCharacterMotor>& motor : Motors())
        motor->transform->SetPositionAndRotation(
            Vector3::Lerp(motor->InterpolationFromPosition, motor->SimPosition(), t),
            Quaternion::Slerp(motor->InterpolationFromRotation, motor->SimRotation(), t));
    for (const Ref<KinematicPlatformBody>& platform : Platforms())
        platform->ShowBlend(t);
}

}  // namespace cw
