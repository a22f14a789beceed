/*
 * Carries one body's state between its Rigidbody and transform and Bullet. `BeginStep` loads
 * velocities and, where outdated, shape and pose; `EndStep` reads the outcome back. Three poses
 * are kept: the last two simulated ones, between which the display interpolates, and the one last
 * shown, against which outside changes to the transform are detected. Shape and placement are
 * refreshed lazily, the shape first because the placement depends on its mass frame.
 */
#include "platform/physics/dynamics/dynamic_body.h"

#include "platform/physics/dynamics/body_simulation.h"
#include "platform/physics/dynamics/contact_solver.h"
#include "platform/physics/world/conversions.h"
#include "platform/physics/world/physics_world.h"

namespace cw {
namespace {

// Bullet takes a mass of 0 to mean immovable.
constexpr float LeastMass = 1e-4f;
/// A body sleeps when it has been slower than this for two seconds.
constexpr double RestingSpeed = 0.05;
constexpr double RestingSpin = 0.1;

btVector3 Freedom(FrozenAxes frozen)
{
    return {frozen.x ? 0.0 : 1.0, frozen.y ? 0.0 : 1.0, frozen.z ? 0.0 : 1.0};
}

Vector3 Damped(Vector3 velocity, float damping, float seconds)
{
    // Dividing can slow a velocity but never reverse it, however strong the damping: 10 m/s with
    // damping 5 over 0.02 s becomes 10 / 1.1, about 9.09.
    return velocity / (1 + std::max(damping, 0.0f) * seconds);
}

}  // namespace

DynamicBody::DynamicBody(Rigidbody& rigidbody, BodySimulation& world) : owner(rigidbody), simulation(world)
{
    previous = current = shown = {owner.transform->Position(), owner.transform->Rotation()};
    body.setUserPointer(&owner);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Without this flag Bullet would not call the solver's contact hook for the body.
    body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.setSleepingThresholds(RestingSpeed, RestingSpin);
    simulation.Add(*this);
}

DynamicBody::~DynamicBody()
{
    if (body.isInWorld())
        simulation.Solver().Remove(body);
    simulation.Remove(*this);
}

void DynamicBody::InvalidateShape()
{
    // The shape is only marked here and rebuilt on next use. Waking the body makes sure that the
    // next step gathers it.
    shapeOutdated = true;
    WakeUp();
}

float DynamicBody::Mass() const
{
    return std::max(LeastMass, owner.mass);
}

Vector3 DynamicBody::MassOffset()
{
    UpdateShape();
    return Narrow(shape->MassFrame().getOrigin());
}

Vector3 DynamicBody::SpinFrom(Vector3 angularImpulse)
{
    // The inertia in world axes depends on both shape and rotation, and placing the body is what
    // refreshes it.
    UpdateShape();
    AdoptOutsideMove();
    PlaceBody();
    return Narrow(body.getInvInertiaTensorWorld() * Widen(angularImpulse));
}

const DynamicBody::Pose& DynamicBody::SimulatedPose()
{
    AdoptOutsideMove();
    return current;
}

void DynamicBody::UpdateShape()
{
    // Catching up with the colliders is what reveals a change of shape.
    PhysicsWorld::Get().Colliders();
    if (!shapeOutdated)
        return;
    // The solver must not hold contacts with a shape that is about to be replaced. `BeginStep`
    // adds the body again.
    if (body.isInWorld())
        simulation.Solver().Remove(body);
    std::optional<btVector3> centre;
    // The scale is applied here: 0.5 along an axis scaled by 2 lies 1 m from the origin.
    if (owner.centerOfMass)
        centre = Widen(Vector3::Scale(*owner.centerOfMass, owner.transform->LossyScale()));
    shape.emplace(owner, centre);
    shape->ApplyTo(body, Mass());
    shapeOutdated = false;
    placeOutdated = true;
}

void DynamicBody::PlaceBody()
{
    // Placed only when outdated, so that the solver otherwise continues from its own pose and not
    // from one rounded to floats.
    if (std::exchange(placeOutdated, false))
        body.setCenterOfMassTransform(Widen(current.position, current.rotation) * shape->MassFrame());
}

void DynamicBody::AdoptOutsideMove()
{
    const Pose actual{owner.transform->Position(), owner.transform->Rotation()};
    // Position and rotation are judged apart, so turning an interpolated body does not also reset
    // its simulated position to the displayed one. Values that are not finite are ignored.
    const bool moved = !Identical(actual.position, shown.position) && actual.position.IsFinite();
    const bool turned = !Identical(actual.rotation, shown.rotation) && actual.rotation.IsFinite();
    // Setting both poses keeps the display from sweeping across the jump.
    if (moved)
        previous.position = current.position = actual.position;
    if (turned)
        previous.rotation = current.rotation = actual.rotation;
    if (moved || turned) {
        shown = actual;
        placeOutdated = true;
        WakeUp();
    }
}

geometry::Aabb DynamicBody::BeginStep(float seconds, Vector3 gravity)
{
    // `shape` is filled whenever `shapeOutdated` is false, which makes this access valid.
    if (!shapeOutdated && shape->HasShifted(owner))
        InvalidateShape();
    UpdateShape();
    PlaceBody();
    if (!body.isInWorld())
        simulation.Solver().Add(body);

    // Gathered acceleration is spent in one step, and damping acts on the sum.
    const Vector3 velocity =
        Damped(owner.linearVelocity + std::exchange(acceleration, {}) * seconds, owner.linearDamping, seconds);
    const Vector3 spin =
        Damped(owner.angularVelocity + std::exchange(angularAcceleration, {}) * seconds, owner.angularDamping, seconds);
    body.setLinearFactor(Freedom(owner.freezePosition));
    body.setAngularFactor(Freedom(owner.freezeRotation));
    // The factors only hold back what the solver adds, so velocity already present along a frozen
    // axis is removed here.
    body.setLinearVelocity(Widen(velocity) * body.getLinearFactor());
    body.setAngularVelocity(Widen(Vector3::ClampMagnitude(spin, owner.maxAngularVelocity)) * body.getAngularFactor());
    body.setGravity(Widen(owner.useGravity ? gravity : Vector3::Zero));

    // Enough for gravity, turning, and being knocked by a neighbour.
    constexpr double allowance = 0.25;
    geometry::Aabb reach;
    body.getAabb(reach.min, reach.max);
    // At 10 m/s and 0.02 s the bounds grow by 0.45 m.
    return reach.Grown(allowance + velocity.Magnitude() * seconds);
}

void DynamicBody::EndStep()
{
    // Done for a body that fell asleep too, so that its display comes to rest at the final pose.
    previous = current;
    owner.linearVelocity = owner.angularVelocity = {};
    if (IsAwake()) {
        // Undoes the mass frame that `PlaceBody` applied, going from the centre of mass back to
        // the object's origin.
        const btTransform pose = body.getWorldTransform() * shape->MassFrame().inverse();
        current = {Narrow(pose.getOrigin()), Narrow(pose.getRotation())};
        owner.linearVelocity = Narrow(body.getLinearVelocity());
        owner.angularVelocity = Narrow(body.getAngularVelocity());
        showsCurrent = false;
    }
    ShowBetweenSteps(1);
}

void DynamicBody::ShowBetweenSteps(float fraction)
{
    // A sleeper already shown at its final pose needs no work; `GatherActiveBodies` still notices
    // if it is moved.
    if (showsCurrent && !IsAwake())
        return;
    AdoptOutsideMove();
    if (fraction < 1 && owner.interpolation == RigidbodyInterpolation::Interpolate) {
        // With x going from 2 to 3, a fraction of 0.25 shows 2.25.
        Show({Vector3::Lerp(previous.position, current.position, fraction),
              Quaternion::Lerp(previous.rotation, current.rotation, fraction)});
        showsCurrent = false;
    } else if (!std::exchange(showsCurrent, true)) {
        Show(current);
    }
}

void DynamicBody::Show(const Pose& pose)
{
    owner.transform->SetPositionAndRotation(pose.position, pose.rotation);
    // The transform may not return exactly what it was given. Comparing with the value read back
    // keeps rounding from looking like an outside move.
    shown = {owner.transform->Position(), owner.transform->Rotation()};
}

}  // namespace cw
