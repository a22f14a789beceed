/*
 * Steps a kinematic platform to the goal pose its driver works out, and derives its velocities
 * from the change of pose. StepVelocity sets the goal in state; after that the body can be placed
 * directly or handed to physics to be moved, and ShowBlend puts the transform between the
 * interpolation start and the goal. The transform may therefore differ from state, which holds the
 * simulated pose.
 */
#include "player/motor/kinematic_platform_body.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "player/motor/motor_simulation_scheduler.h"

namespace cw {

void KinematicPlatformBody::Describe(Schema<KinematicPlatformBody>& schema)
{
    schema.Field("Body", &KinematicPlatformBody::Body);
    schema.Field("UsePhysicsMoves", &KinematicPlatformBody::UsePhysicsMoves);
}

void KinematicPlatformBody::Awake()
{
    ValidateSetup();
    // All poses start out equal, so the first blend shows no movement.
    state.position = stepStartPosition = lastShownPosition = InterpolationFromPosition = transform->Position();
    state.rotation = stepStartRotation = lastShownRotation = InterpolationFromRotation = transform->Rotation();
}

void KinematicPlatformBody::OnEnable()
{
    if (!Body)
        return;
    MotorSimulationScheduler::EnsureExists();
    MotorSimulationScheduler::RegisterPlatform(this);
}

void KinematicPlatformBody::OnDisable()
{
    MotorSimulationScheduler::UnregisterPlatform(this);
}

void KinematicPlatformBody::ValidateSetup()
{
    Body = GetComponent<Rigidbody>();
    if (!Body)
        throw std::logic_error("A moving platform needs a Rigidbody on its object");
    // state.velocity is measured at the object's origin, and with the centre of mass there the
    // body's motion refers to the same point.
    Body->SetCenterOfMass(Vector3::Zero);
    Body->maxAngularVelocity = Mathf::Infinity;
    Body->maxDepenetrationVelocity = Mathf::Infinity;
    // ShowBlend writes a blended transform itself, so the body must not interpolate as well.
    Body->interpolation = RigidbodyInterpolation::None;
    Body->SetKinematic(true);
}

void KinematicPlatformBody::SetPosition(Vector3 position)
{
    state.position = stepStartPosition = position;
    transform->SetPosition(position);
    if (Body)
        Body->SetPosition(position);
}

void KinematicPlatformBody::SetRotation(Quaternion rotation)
{
    state.rotation = stepStartRotation = rotation;
    transform->SetRotation(rotation);
    if (Body)
        Body->SetRotation(rotation);
}

void KinematicPlatformBody::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void KinematicPlatformBody::RestoreState(const PlatformBodyState& saved)
{
    SetPositionAndRotation(saved.position, saved.rotation);
    // The call above has set only the pose; this copy brings back the velocities too.
    state = saved;
}

void KinematicPlatformBody::StepVelocity(float dt)
{
    // Saved before the driver runs, because it gets the pose in state by reference and overwrites
    // it. Without a driver the pose stays, and the velocity comes out as zero.
    stepStartPosition = state.position;
    stepStartRotation = state.rotation;
    if (Driver)
        Driver->ComputeGoalPose(state.position, state.rotation, dt);
    else if (!std::exchange(missingDriverLogged, true))
        Log::Error("{} has no driver and stays where it is", DebugName());

    // A step of no length would divide by zero, so the former velocities are kept. A move of 0.1 m
    // in 0.02 s gives 5 m/s.
    if (dt > 0) {
        state.velocity = (state.position - stepStartPosition) / dt;
        state.angularVelocity = (state.rotation * stepStartRotation.Inverse()).EulerAngles() * (Mathf::Deg2Rad / dt);
    }
}

void KinematicPlatformBody::PlaceAt(Vector3 position, Quaternion rotation)
{
    transform->SetPositionAndRotation(position, rotation);
    if (Body) {
        Body->SetPosition(position);
        Body->SetRotation(rotation);
    }
}

void KinematicPlatformBody::HandMoveToPhysics()
{
    if (!UsePhysicsMoves || !Body)
        return;
    // ShowBlend may have left the transform partway, so the body goes back to the start first and
    // physics then carries it over the whole move.
    PlaceAt(InterpolationFromPosition, InterpolationFromRotation);
    Body->MovePosition(state.position);
    Body->MoveRotation(state.rotation);
}

void KinematicPlatformBody::ShowBlend(float t)
{
    const Vector3 position = Vector3::Lerp(InterpolationFromPosition, state.position, t);
    const Quaternion rotation = Quaternion::Slerp(InterpolationFromRotation, state.rotation, t);
    transform->SetPositionAndRotation(position, rotation);
    // The exchange stores the new pose and returns the one shown before. On a 1 m move, going from
    // t = 0.25 to 0.75 gives a delta of 0.5 m.
    frameMoveDelta = position - std::exchange(lastShownPosition, position);
    // The old inverse stands on the left, so the old rotation times this delta gives the new one.
    frameRotationDelta = std::exchange(lastShownRotation, rotation).Inverse() * rotation;
}

}  // namespace cw
