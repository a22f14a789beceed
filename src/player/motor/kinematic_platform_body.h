#pragma once

#include "platform/scene/behaviour.h"
#include "player/motor/platform_driver.h"

namespace cw {

class Rigidbody;

struct PlatformBodyState {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
};

/// A moving platform that carries characters exactly. MotorSimulationScheduler moves it, in step with them, to wherever
/// its Driver says. It needs a Rigidbody on its object.
class KinematicPlatformBody : public Behaviour {
public:
    Ref<Rigidbody> Body;  ///< Always the one on this object.
    /// Lets physics see the move as a motion, so that loose bodies are carried too.
    bool UsePhysicsMoves = true;
    /// Set by the driver itself. Without one the platform logs an error, once, and stays put.
    Ref<IPlatformDriver> Driver;
    /// Where the shown pose blends from.
    Vector3 InterpolationFromPosition;
    Quaternion InterpolationFromRotation;

    static void Describe(Schema<KinematicPlatformBody>& schema);

    Ref<Transform> CachedTransform() const { return transform; }
    Vector3 SimPosition() const { return state.position; }
    Quaternion SimRotation() const { return state.rotation; }
    Vector3 StepStartPosition() const { return stepStartPosition; }
    Quaternion StepStartRotation() const { return stepStartRotation; }
    Vector3 Velocity() const { return state.velocity; }
    /// The last step's turn as Euler angles, each in 0..2 pi, divided by its length: a small turn backwards reads as
    /// nearly a whole one forwards. Only Quaternion::Euler over that same step makes sense of it.
    Vector3 AngularVelocity() const { return state.angularVelocity; }
    /// How the shown pose changed in this frame; the rotation is in the platform's own space.
    Vector3 FrameMoveDelta() const { return frameMoveDelta; }
    Quaternion FrameRotationDelta() const { return frameRotationDelta; }

    /// Makes the body kinematic. Throws when the object has none.
    void ValidateSetup();
    /// These teleport: the next step measures its velocity from the new pose.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    PlatformBodyState CaptureState() const { return state; }
    void RestoreState(const PlatformBodyState& saved);

    /// Asks the driver for the next pose and derives the velocities. The object itself does not move yet.
    void StepVelocity(float dt);

private:
    friend class MotorSimulationScheduler;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlaceAt(Vector3 position, Quaternion rotation);
    void PlaceAtSimPose() { PlaceAt(state.position, state.rotation); }
    void HandMoveToPhysics();
    void ShowBlend(float t);

    PlatformBodyState state;
    Vector3 stepStartPosition;
    Quaternion stepStartRotation;
    Vector3 lastShownPosition;
    Quaternion lastShownRotation;
    Vector3 frameMoveDelta;
    Quaternion frameRotationDelta;
    bool missingDriverLogged = false;
};

}  // namespace cw
