#pragma once

#include "platform/physics/raycast_hit.h"
#include "platform/scene/behaviour.h"

namespace cw {

// The look and feel of a shot. Content wires all but the tracer to the gun's `onFire`.

/// Owns its object's local rotation: a kick turns it quickly, and it drifts back. Angles are degrees.
class ViewRecoil : public Behaviour {
public:
    float followSpeed = 5;  ///< Both are shares per second.
    float returnSpeed = 0.5f;

    static void Describe(Schema<ViewRecoil>& schema);
    void AddKick(float yaw, float pitch);
    void AddYaw(float amount) { AddKick(amount, 0); }
    void AddPitch(float amount) { AddKick(0, amount); }

private:
    void Update() override;

    float yawKick = 0;
    float pitchKick = 0;
};

/// Shows an object until a moment after the last Play, rolled anew each time.
class MuzzleFlash : public Behaviour {
public:
    Ref<GameObject> flash;
    float duration = 0.05f;  ///< Seconds.
    Vector3 rollAxis;        ///< In the flash's own space.

    static void Describe(Schema<MuzzleFlash>& schema);
    void Play();

private:
    void OnDisable() override { SetActive(flash, false); }
    Routine FlashRoutine();

    RoutineHandle routine;
};

/// Throws out a casing.
class ShellEjector : public Behaviour {
public:
    Ref<GameObject> casingPrefab;
    float casingLifetime = 3;  ///< Seconds.
    Ref<Transform> ejectPoint;
    Vector3 ejectForce;  ///< Newtons for one physics step, along the axes of this hierarchy's root.

    static void Describe(Schema<ShellEjector>& schema);
    void Eject();
};

/// Draws a short-lived line for each pellet of the Gun on its object.
class BulletTracer : public Behaviour {
public:
    Ref<GameObject> tracerPrefab;  ///< With a LineRenderer of two points, in world space, on its root.
    Ref<Transform> muzzle;
    float lifetime = 0.1f;  ///< Seconds.

    static void Describe(Schema<BulletTracer>& schema);
    void OnShot(const RaycastHit& hit);

private:
    void Awake() override;
};

}  // namespace cw
