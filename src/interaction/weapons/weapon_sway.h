#pragma once

#include "interaction/weapons/weapon_pose_offset.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Amounts are for one unit of a look axis, angles are degrees, and smoothing is a share per second.
class WeaponSwaySettings : public Asset {
public:
    float rotationAmountX = 0;
    float rotationAmountY = 0;
    float maxRotation = 0;
    float rotationSmoothing = 0;
    float positionAmountX = 0;
    float positionAmountY = 0;
    float maxPosition = 0;
    float positionSmoothing = 0;
    float aimMultiplier = 0.3f;

    static void Describe(Schema<WeaponSwaySettings>& schema);
};

/// Turns and shifts a weapon as the player looks around.
class WeaponSway : public Behaviour, public IWeaponPoseOffset {
public:
    Ref<WeaponSwaySettings> settings;  ///< Required.

    static void Describe(Schema<WeaponSway>& schema);
    Quaternion GetRotationOffset() override;
    Vector3 GetPositionOffset() override;

private:
    void Update() override;
    /// This frame's look input, scaled by the amounts, held within `limit`, and reduced while aiming.
    Vector2 Sway(float amountX, float amountY, float limit) const;

    float multiplier = 1;
    Quaternion currentRotation;
    Vector3 currentPosition;
};

}  // namespace cw
