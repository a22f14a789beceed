#pragma once

#include "platform/physics/dynamics/body_shape.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace cw {

class BodySimulation;

/// The simulated side of a dynamic Rigidbody. Between steps the velocities live in the Rigidbody and the pose here.
class DynamicBody {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    /// Gathered for the next step.
    Vector3 acceleration;
    Vector3 angularAcceleration;
    /// The last step that this body was made ready for.
    std::uint64_t preparedFor = 0;

    DynamicBody(Rigidbody& rigidbody, BodySimulation& world);
    DynamicBody(const DynamicBody&) = delete;
    DynamicBody& operator=(const DynamicBody&) = delete;
    ~DynamicBody();

    bool IsAwake() const { return body.isActive(); }
    void WakeUp() { body.activate(true); }
    void InvalidateShape();

    /// False for a body without colliders, as of the last step.
    bool IsSolid() const { return shape && !shape->IsEmpty(); }
    /// The one layer by which the whole body collides, as of the last step.
    int Layer() const { return std::max(body.getUserIndex(), 0); }
    float Mass() const;
    /// From the object's origin to the centre of mass, in metres along the object's axes.
    Vector3 MassOffset();
    /// The angular velocity that an angular impulse gives.
    Vector3 SpinFrom(Vector3 angularImpulse);
    const Pose& SimulatedPose();

    /// Takes over whatever was done to the transform since it was last posed from here.
    void AdoptOutsideMove();
    /// Readies the body for a step and returns the region it can reach in it.
    geometry::Aabb BeginStep(float seconds, Vector3 gravity);
    void EndStep();
    /// Poses the transform at that fraction of the last step.
    void ShowBetweenSteps(float fraction);

private:
    void UpdateShape();
    void PlaceBody();
    void Show(const Pose& pose);

    Rigidbody& owner;
    BodySimulation& simulation;
    std::optional<BodyShape> shape;
    btRigidBody body{1, nullptr, nullptr};
    bool shapeOutdated = true;
    bool placeOutdated = true;
    Pose previous;
    Pose current;
    Pose shown;  ///< As read back from the transform.
    bool showsCurrent = true;
};

}  // namespace cw
