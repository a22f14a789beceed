/*
 * Holds a body's settings, velocities and pending goals, and leaves the simulation proper to a
 * DynamicBody that exists only while the body is enabled and not kinematic. RefreshSimulation
 * alone creates and drops that object, so OnEnable, OnDisable and SetKinematic all lead to it.
 * Forces either change the velocities at once or add to accelerations kept in the DynamicBody.
 * Moves of a kinematic body are stored as goals and announced to the world's Bodies().
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/dynamics/body_simulation.h"
#include "platform/physics/dynamics/dynamic_body.h"
#include "platform/physics/world/physics_world.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

bool ActsAtOnce(ForceMode mode)
{
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode)
{
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

bool HasEffect(Vector3 force)
{
    // NaN or infinity would stay in a velocity once added, and a zero force must not wake a
    // sleeping body.
    return force.IsFinite() && force.SqrMagnitude() > 0;
}

}  // namespace

EnumDescription DescribeEnum(RigidbodyInterpolation)
{
    using enum RigidbodyInterpolation;
    return {"RigidbodyInterpolation", {{None, "None"}, {Interpolate, "Interpolate"}}};
}

void FrozenAxes::Describe(Schema<FrozenAxes>& schema)
{
    schema.Field("x", &FrozenAxes::x);
    schema.Field("y", &FrozenAxes::y);
    schema.Field("z", &FrozenAxes::z);
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Schema<Rigidbody>& schema)
{
    schema.Field("mass", &Rigidbody::mass);
    schema.Field("isKinematic", &Rigidbody::isKinematic);
    schema.Field("useGravity", &Rigidbody::useGravity);
    schema.Field("linearDamping", &Rigidbody::linearDamping);
    schema.Field("angularDamping", &Rigidbody::angularDamping);
    schema.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
    schema.Field("maxDepenetrationVelocity", &Rigidbody::maxDepenetrationVelocity);
    schema.Field("freezePosition", &Rigidbody::freezePosition);
    schema.Field("freezeRotation", &Rigidbody::freezeRotation);
    schema.Field("interpolation", &Rigidbody::interpolation);
    schema.Field("centerOfMass", &Rigidbody::centerOfMass);
    schema.Action("SetKinematic", &Rigidbody::SetKinematic);
    schema.Shorthand("rigidbody");
}

void Rigidbody::OnEnable()
{
    RefreshSimulation();
}

void Rigidbody::OnDisable()
{
    RefreshSimulation();
}

void Rigidbody::SetKinematic(bool value)
{
    // Setting the value it already has must not reach RefreshSimulation, which would stop the
    // body.
    if (std::exchange(isKinematic, value) != value)
        RefreshSimulation();
}

void Rigidbody::RefreshSimulation()
{
    // Has to come before the reset: an interpolated transform trails the simulated pose, which
    // goes with the DynamicBody.
    if (dynamic)
        dynamic->ShowBetweenSteps(1);
    // Dropped first, so that the old DynamicBody is gone before a new one is constructed.
    // Assignment alone would build the new one first.
    dynamic.reset();
    if (IsActiveAndEnabled() && !isKinematic)
        dynamic = std::make_unique<DynamicBody>(*this, PhysicsWorld::Get().Bodies());
    linearVelocity = angularVelocity = {};
    goalPosition.reset();
    goalRotation.reset();
    ReattachColliders();
}

void Rigidbody::ReattachColliders() const
{
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Include::Inactive))
        ColliderProxy::Of(*collider).MarkReattached();
}

Vector3 Rigidbody::CenterOfMass() const
{
    if (centerOfMass || !dynamic)
        return centerOfMass.value_or(Vector3::Zero);
    // The offset is turned but not scaled, so it is added in world space and then taken back
    // through the whole transform, scale included.
    return transform->InverseTransformPoint(transform->Position() + transform->Rotation() * dynamic->MassOffset());
}

void Rigidbody::SetCenterOfMass(Vector3 value)
{
    centerOfMass = value;
    if (dynamic)
        dynamic->InvalidateShape();
}

Vector3 Rigidbody::WorldCenterOfMass() const
{
    // Uses the simulated pose, so that lever arms do not lag behind with an interpolated
    // transform.
    return dynamic ? Position() + Rotation() * dynamic->MassOffset() : transform->TransformPoint(CenterOfMass());
}

Vector3 Rigidbody::Position() const
{
    return dynamic ? dynamic->SimulatedPose().position : transform->Position();
}

Quaternion Rigidbody::Rotation() const
{
    return dynamic ? dynamic->SimulatedPose().rotation : transform->Rotation();
}

void Rigidbody::SetPosition(Vector3 position)
{
    // Without this, a move that is still pending could override the teleport.
    goalPosition.reset();
    if (dynamic)
        dynamic->ShowBetweenSteps(1);
    transform->SetPosition(position);
}

void Rigidbody::SetRotation(Quaternion rotation)
{
    goalRotation.reset();
    if (dynamic)
        dynamic->ShowBetweenSteps(1);
    transform->SetRotation(rotation);
}

void Rigidbody::MovePosition(Vector3 position)
{
    // A disabled body teleports too, kinematic or not; only an active kinematic one waits for the
    // step.
    if (!isKinematic || !IsActiveAndEnabled())
        return SetPosition(position);
    PhysicsWorld::Get().Bodies().AddKinematicMove(*this);
    goalPosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation)
{
    if (!isKinematic || !IsActiveAndEnabled())
        return SetRotation(rotation);
    PhysicsWorld::Get().Bodies().AddKinematicMove(*this);
    goalRotation = rotation;
}

void Rigidbody::SetLinearVelocity(Vector3 velocity)
{
    // Testing the difference means that repeating the current velocity does not wake the body, and
    // that a velocity with NaN or infinity is ignored.
    if (dynamic && HasEffect(velocity - linearVelocity)) {
        linearVelocity = velocity;
        WakeUp();
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 point) const
{
    // A spin of (0, 0, 2) adds (0, 6, 0) at a point 3 metres along x from the centre of mass.
    return linearVelocity + Vector3::Cross(angularVelocity, point - WorldCenterOfMass());
}

// On 2 kg, an Impulse of 10 adds 5 to the velocity at once, and a Force of 10 adds 5 to the
// acceleration. With VelocityChange or Acceleration the full 10 is added.
void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    if (!dynamic || !HasEffect(force))
        return;
    (ActsAtOnce(mode) ? linearVelocity : dynamic->acceleration) += IgnoresMass(mode) ? force : force / dynamic->Mass();
    WakeUp();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode)
{
    if (!dynamic || !HasEffect(torque))
        return;
    // Modes that ignore mass give the spin directly; otherwise the DynamicBody works it out from
    // the torque.
    const Vector3 spin = IgnoresMass(mode) ? torque : dynamic->SpinFrom(torque);
    (ActsAtOnce(mode) ? angularVelocity : dynamic->angularAcceleration) += spin;
    WakeUp();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode)
{
    // The mass is read below, so the checks inside AddForce and AddTorque would not be enough.
    if (!dynamic)
        return;
    AddForce(force, mode);
    const Vector3 torque = Vector3::Cross(point - WorldCenterOfMass(), force);
    // For the modes that ignore mass, the cross product is a torque per kilogram. It is multiplied
    // by the mass and passed on as Force or Impulse, so that the body's resistance to turning
    // still counts. Under its own mode, AddTorque would take it for the spin itself.
    AddTorque(IgnoresMass(mode) ? torque * dynamic->Mass() : torque,
              ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

bool Rigidbody::IsSleeping() const
{
    // A body without a DynamicBody, such as a kinematic one, never counts as sleeping.
    return dynamic && !dynamic->IsAwake();
}

void Rigidbody::WakeUp()
{
    if (dynamic)
        dynamic->WakeUp();
}

}  // namespace cw
