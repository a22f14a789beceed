/*
 * Sets the motor up, registers it with MotorSimulationScheduler while it is enabled, and places,
 * saves and restores its simulated pose. That pose is kept apart from the transform; the warp
 * methods write both, as well as the pose the step started from. Awake must validate first, since
 * the capsule found there is used by everything that resizes it. The vector helpers at the end
 * change no motor state.
 */
#include "player/motor/capsule_character_motor.h"

#include "platform/physics/physic_material.h"
#include "platform/scene/schema.h"
#include "player/motor/motor_simulation_scheduler.h"

namespace cw {

// Run-time fields such as Client, MoveVelocity and CarrierBodyOverride are not listed, so the
// schema holds settings only.
void CapsuleCharacterMotor::Describe(Schema<CapsuleCharacterMotor>& schema)
{
    schema.Field("Capsule", &CapsuleCharacterMotor::Capsule);
    schema.Field("CapsuleRadius", &CapsuleCharacterMotor::CapsuleRadius);
    schema.Field("CapsuleHeight", &CapsuleCharacterMotor::CapsuleHeight);
    schema.Field("CapsuleCentreHeight", &CapsuleCharacterMotor::CapsuleCentreHeight);
    schema.Field("CapsuleMaterial", &CapsuleCharacterMotor::CapsuleMaterial);
    schema.Field("ExtraGroundProbeDistance", &CapsuleCharacterMotor::ExtraGroundProbeDistance);
    schema.Field("MaxStableSlope", &CapsuleCharacterMotor::MaxStableSlope);
    schema.Field("StandableLayers", &CapsuleCharacterMotor::StandableLayers);
    schema.Field("ReportEndOfStepOverlaps", &CapsuleCharacterMotor::ReportEndOfStepOverlaps);
    schema.Field("StepClimbing", &CapsuleCharacterMotor::StepClimbing);
    schema.Field("StepHeightLimit", &CapsuleCharacterMotor::StepHeightLimit);
    schema.Field("SkipStepSupportProbes", &CapsuleCharacterMotor::SkipStepSupportProbes);
    schema.Field("MinStepDepth", &CapsuleCharacterMotor::MinStepDepth);
    schema.Field("LedgeHandling", &CapsuleCharacterMotor::LedgeHandling);
    schema.Field("MaxLedgeOverhang", &CapsuleCharacterMotor::MaxLedgeOverhang);
    schema.Field("MaxLedgeSnapSpeed", &CapsuleCharacterMotor::MaxLedgeSnapSpeed);
    schema.Field("MaxGroundNormalBend", &CapsuleCharacterMotor::MaxGroundNormalBend);
    schema.Field("BodyInteraction", &CapsuleCharacterMotor::BodyInteraction);
    schema.Field("PushMode", &CapsuleCharacterMotor::PushMode);
    schema.Field("PushMass", &CapsuleCharacterMotor::PushMass);
    schema.Field("KeepMomentumOnCarrierChange", &CapsuleCharacterMotor::KeepMomentumOnCarrierChange);
    schema.Field("PlanarConstraint", &CapsuleCharacterMotor::PlanarConstraint);
    schema.Field("PlanarConstraintNormal", &CapsuleCharacterMotor::PlanarConstraintNormal);
    schema.Field("MaxMoveIterations", &CapsuleCharacterMotor::MaxMoveIterations);
    schema.Field("MaxDepenetrationIterations", &CapsuleCharacterMotor::MaxDepenetrationIterations);
    schema.Field("CheckMoveStartOverlaps", &CapsuleCharacterMotor::CheckMoveStartOverlaps);
    schema.Field("ZeroVelocityOnIterationLimit", &CapsuleCharacterMotor::ZeroVelocityOnIterationLimit);
    schema.Field("DropRemainingMoveOnIterationLimit", &CapsuleCharacterMotor::DropRemainingMoveOnIterationLimit);
}

void CapsuleCharacterMotor::Awake()
{
    // Throws when there is no capsule, and then nothing below runs.
    ValidateSetup();
    Teleport(transform->Position(), transform->Rotation());
    pushedBodies.reserve(BufferSize);

    collisionLayers = LayerMask::Nothing;
    // Builds the mask bit by bit: if the object's layer ignores only layer 2, every layer but 2
    // ends up in it. It is worked out once, so a later change of the object's layer does not reach
    // it.
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (!Physics::GetIgnoreLayerCollision(gameObject->Layer(), layer))
            collisionLayers = collisionLayers | LayerMask::Of(layer);
}

void CapsuleCharacterMotor::OnEnable()
{
    if (!Capsule)
        return;
    MotorSimulationScheduler::EnsureExists();
    MotorSimulationScheduler::RegisterMotor(this);
}

void CapsuleCharacterMotor::OnDisable()
{
    MotorSimulationScheduler::UnregisterMotor(this);
}

bool CapsuleCharacterMotor::HasClient()
{
    // The exchange runs only while Client is missing, so the flag is set by the first failure and
    // later ones stay silent, even if a client came and went in between.
    if (!Client && !std::exchange(missingClientLogged, true))
        Log::Error("{} has no controller and stays where it is", DebugName());
    return static_cast<bool>(Client);
}

void CapsuleCharacterMotor::ValidateSetup()
{
    Capsule = GetComponent<CapsuleCollider>();
    if (!Capsule)
        throw std::logic_error("A character motor needs a CapsuleCollider on its object");
    Capsule->SetDirection(CapsuleCollider::Axis::Y);
    Capsule->SetSharedMaterial(CapsuleMaterial);
    // A radius of 0.8 with a height of 1 is cut to 0.5, and ResizeCapsule then raises the height
    // to 1.01.
    ResizeCapsule(Mathf::Clamp(CapsuleRadius, 0, CapsuleHeight / 2), CapsuleHeight, CapsuleCentreHeight);

    StepHeightLimit = std::max(StepHeightLimit, 0.0f);
    // These two limits use CapsuleRadius as ResizeCapsule has just stored it, so they must come
    // after that call. With a radius of 0.3, an overhang of 0.5 becomes 0.3.
    MinStepDepth = Mathf::Clamp(MinStepDepth, 0, CapsuleRadius);
    MaxLedgeOverhang = Mathf::Clamp(MaxLedgeOverhang, 0, CapsuleRadius);
    // The motor's geometry takes no account of scale.
    transform->SetLocalScale(Vector3::One);
}

// Needs Capsule to be set. The radius is taken as given and the height gives way: radius 0.5 with
// height 0.6 yields 1.01, which leaves a short shaft between the two end spheres.
void CapsuleCharacterMotor::ResizeCapsule(float radius, float height, float yOffset)
{
    constexpr float shortestShaft = 0.01f;
    CapsuleRadius = radius;
    CapsuleHeight = std::max(height, radius * 2 + shortestShaft);
    CapsuleCentreHeight = yOffset;
    Capsule->SetRadius(CapsuleRadius);
    Capsule->SetHeight(CapsuleHeight);
    Capsule->SetCenter(CapsuleCentreLocal());
}

void CapsuleCharacterMotor::DestroyWithCapsule()
{
    DestroyImmediate(this);
    DestroyImmediate(Capsule);
}

void CapsuleCharacterMotor::SetSimRotation(Quaternion rotation)
{
    // Clients multiply turn upon turn for hours; without this the rounding errors would start to scale the capsule.
    simRotation = rotation.Normalized();
    // The axes are cached, so simRotation must not be written without them. A quarter turn about
    // up takes forward from (0, 0, 1) to (1, 0, 0).
    upAxis = simRotation * LocalUp;
    forwardAxis = simRotation * LocalForward;
    rightAxis = simRotation * LocalRight;
}

void CapsuleCharacterMotor::Teleport(Vector3 position, Quaternion rotation, bool bypassInterpolation)
{
    WarpPosition(position, bypassInterpolation);
    WarpRotation(rotation, bypassInterpolation);
}

void CapsuleCharacterMotor::WarpPosition(Vector3 position, bool bypassInterpolation)
{
    transform->SetPosition(position);
    // Moving the step's start along keeps the jump from looking like travel made within the step.
    stepStartPosition = simPosition = position;
    if (bypassInterpolation)
        InterpolationFromPosition = position;
}

void CapsuleCharacterMotor::WarpRotation(Quaternion rotation, bool bypassInterpolation)
{
    transform->SetRotation(rotation);
    stepStartRotation = rotation;
    SetSimRotation(rotation);
    if (bypassInterpolation)
        InterpolationFromRotation = rotation;
}

// Queued moves, CarrierBodyOverride and the settings are not part of the state, so RestoreState
// leaves them as they are.
MotorState CapsuleCharacterMotor::CaptureState() const
{
    return {.Position = simPosition,
            .Rotation = simRotation,
            .MoveVelocity = MoveVelocity,
            .GroundingSuspended = groundingSuspended,
            .GroundingSuspendTimer = groundingSuspendTimer,
            .StableHitDuringMove = stableHitDuringMove,
            .GroundContact = groundContact,
            .CarrierBody = carrierBody,
            .CarriedVelocity = carriedVelocity};
}

void CapsuleCharacterMotor::RestoreState(const MotorState& state, bool bypassInterpolation)
{
    Teleport(state.Position, state.Rotation, bypassInterpolation);
    MoveVelocity = state.MoveVelocity;
    carriedVelocity = state.CarriedVelocity;
    groundingSuspended = state.GroundingSuspended;
    groundingSuspendTimer = state.GroundingSuspendTimer;
    stableHitDuringMove = state.StableHitDuringMove;
    groundContact.CopyFromSnapshot(state.GroundContact);
    carrierBody = state.CarrierBody;
}

// The flag suspends grounding by itself, so even 0 seconds has an effect. A new call replaces the
// time left, also with a shorter one: 0.1 wins over a remaining 0.5.
void CapsuleCharacterMotor::SuspendGrounding(float seconds)
{
    groundingSuspended = true;
    groundingSuspendTimer = seconds;
}

Vector3 CapsuleCharacterMotor::TangentOnSurface(Vector3 direction, Vector3 surfaceNormal) const
{
    // The inner product is the sideways axis, square to both the direction and up; crossing the
    // normal with it gives the tangent without sideways drift. Heading (0, 0, 1) on a slope with
    // normal (0, 0.71, -0.71) gives sideways (-1, 0, 0) and then (0, 0.71, 0.71), which is uphill.
    // A direction along up has no heading, and its inner product is zero.
    return Vector3::Cross(surfaceNormal, Vector3::Cross(direction, upAxis)).Normalized();
}

Vector3 CapsuleCharacterMotor::LayOnSurface(Vector3 velocity, Vector3 surfaceNormal) const
{
    // On that 45 degree slope (0, 0, 5) becomes about (0, 3.54, 3.54), still 5 long, whereas a
    // plain projection would slow it to 3.54.
    return TangentOnSurface(velocity, surfaceNormal) * velocity.Magnitude();
}

Vector3 CapsuleCharacterMotor::VelocityForDisplacement(Vector3 displacement, float dt)
{
    return dt > 0 ? displacement / dt : ZeroVector;
}

Vector3 CapsuleCharacterMotor::VelocityToReach(Vector3 from, Vector3 to, float dt)
{
    return VelocityForDisplacement(to - from, dt);
}

void CapsuleCharacterMotor::ZeroOpposingAxes(Vector3& value, Vector3 reference)
{
    for (int axis = 0; axis < 3; ++axis)
        if ((value[axis] > 0) != (reference[axis] > 0))
            value[axis] = 0;
}

}  // namespace cw
