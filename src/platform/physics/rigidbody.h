#pragma once

#include "platform/scene/behaviour.h"

#include <optional>

namespace cw {

class Collider;
class DynamicBody;
struct EnumDescription;

enum class ForceMode {
    Force,           ///< Newtons, for the next physics step only.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Newton seconds, at once.
    VelocityChange,  ///< The same, whatever the mass.
};

enum class RigidbodyInterpolation { None, Interpolate };
EnumDescription DescribeEnum(RigidbodyInterpolation);

/// The world axes along, or about, which a body cannot move.
struct FrozenAxes {
    bool x = false, y = false, z = false;

    static void Describe(Schema<FrozenAxes>& schema);
};

/// Joins the colliders of its object and descendants into one body. A dynamic body is moved by gravity, forces and
/// contacts, and sleeps when it has come to rest. A kinematic one is moved by code alone and ignores forces.
///
/// Vectors are in world space and angular velocities in radians per second. Moving the transform teleports the body.
class Rigidbody final : public Behaviour {
public:
    // These are read at every step.
    bool useGravity = true;
    float linearDamping = 0;       ///< Per second.
    float angularDamping = 0.05f;  ///< Per second.
    float maxAngularVelocity = 20;
    /// Metres per second at which the body may be squeezed out of something that it is sunk into.
    float maxDepenetrationVelocity = 10;
    FrozenAxes freezePosition;
    FrozenAxes freezeRotation;
    /// Interpolate shows a dynamic body between its last two steps, so that it moves smoothly at any frame rate.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::Interpolate;

    Rigidbody();
    ~Rigidbody() override;
    static void Describe(Schema<Rigidbody>& schema);

    bool IsKinematic() const { return isKinematic; }
    /// Either way round, the body starts from rest.
    void SetKinematic(bool value);
    /// Kilograms.
    float Mass() const { return mass; }
    /// In the object's own space. Until it is set, the centre of the colliders' volume.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 value);
    Vector3 WorldCenterOfMass() const;

    /// The simulated pose, which an interpolated transform trails.
    Vector3 Position() const;
    Quaternion Rotation() const;
    /// These teleport at once, and cancel a pending move.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// A kinematic body gets there during the next physics step, carrying what rests on it. A dynamic one teleports.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// For a kinematic body, that of its move in the last step; setting it does nothing.
    Vector3 LinearVelocity() const { return linearVelocity; }
    void SetLinearVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return angularVelocity; }
    Vector3 GetPointVelocity(Vector3 point) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

private:
    friend class BodySimulation;
    friend class ColliderProxy;
    friend class DynamicBody;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshSimulation();
    void ReattachColliders() const;

    float mass = 1;
    bool isKinematic = false;
    std::optional<Vector3> centerOfMass;
    Vector3 linearVelocity;
    Vector3 angularVelocity;
    std::optional<Vector3> goalPosition;
    std::optional<Quaternion> goalRotation;
    std::vector<Ref<Collider>> colliders;  ///< Those attached to it, enabled or not; some may be dead.
    std::unique_ptr<DynamicBody> dynamic;  ///< Exists while the body is enabled and not kinematic.
};

}  // namespace cw
