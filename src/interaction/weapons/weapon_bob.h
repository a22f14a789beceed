#pragma once

#include "interaction/weapons/weapon_pose_offset.h"
#include "platform/scene/behaviour.h"

namespace cw {

class SprintStamina;

/// Each motion swings between an A and a B. Rotations are Euler degrees, and speeds are swings per second.
class WeaponBobSettings : public Asset {
public:
    Vector3 bobRotationA;
    Vector3 bobRotationB;
    Vector3 bobPositionA;
    Vector3 bobPositionB;
    float bobSpeed = 0;
    float aimMultiplier = 0.3f;  ///< Scales the bob's size and speed while aiming.
    Vector3 sprintEuler;
    Vector3 sprintPositionA;
    Vector3 sprintPositionB;
    float sprintBobSpeed = 0;

    static void Describe(Schema<WeaponBobSettings>& schema);
};

/// Bobs a weapon while the player walks, and holds it aside while they sprint.
class WeaponBob : public Behaviour, public IWeaponPoseOffset {
public:
    Ref<WeaponBobSettings> settings;  ///< Required.
    bool forceBob = false;
    bool forceSprint = false;

    static void Describe(Schema<WeaponBob>& schema);
    Quaternion GetRotationOffset() override;
    Vector3 GetPositionOffset() override;

private:
    void Start() override;
    void Update() override;
    float AimScale() const;

    Vector3 sprintOffset;
    Quaternion sprintRotation;
    Quaternion bobRotation;
    Vector3 bobOffset;
    float sprintPhase = 0;  ///< 0 at A, 1 at B.
    float bobPhase = 0;
    float bobBlend = 0;  ///< Seconds into the fade.
    float sprintBlend = 0;
    Ref<SprintStamina> stamina;
};

}  // namespace cw
