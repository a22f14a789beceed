/*
 * Makes a weapon follow the player's look input. Sway turns the current mouse axes into a target,
 * and each getter moves its stored pose part of the way there, so the pose eases back to rest once
 * the mouse stops. Update picks the multiplier that both getters use through Sway.
 */
#include "interaction/weapons/weapon_sway.h"

#include "interaction/weapons/gun.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace cw {

void WeaponSwaySettings::Describe(Schema<WeaponSwaySettings>& schema)
{
    schema.Field("rotationAmountX", &WeaponSwaySettings::rotationAmountX);
    schema.Field("rotationAmountY", &WeaponSwaySettings::rotationAmountY);
    schema.Field("maxRotation", &WeaponSwaySettings::maxRotation);
    schema.Field("rotationSmoothing", &WeaponSwaySettings::rotationSmoothing);
    schema.Field("positionAmountX", &WeaponSwaySettings::positionAmountX);
    schema.Field("positionAmountY", &WeaponSwaySettings::positionAmountY);
    schema.Field("maxPosition", &WeaponSwaySettings::maxPosition);
    schema.Field("positionSmoothing", &WeaponSwaySettings::positionSmoothing);
    schema.Field("aimMultiplier", &WeaponSwaySettings::aimMultiplier);
}

void WeaponSway::Describe(Schema<WeaponSway>& schema)
{
    schema.Field("settings", &WeaponSway::settings);
}

Quaternion WeaponSway::GetRotationOffset()
{
    const auto [yaw, pitch] = Sway(settings->rotationAmountX, -settings->rotationAmountY, settings->maxRotation);
    // The share is of the gap that is left, not of the whole turn: with a smoothing of 6 and a
    // frame of 1/60 s, one call closes a tenth of it.
    currentRotation = Quaternion::Slerp(currentRotation, Quaternion::Euler(pitch, yaw, 0),
                                        Time::DeltaTime() * settings->rotationSmoothing);
    return currentRotation;
}

Vector3 WeaponSway::GetPositionOffset()
{
    const auto [x, y] = Sway(settings->positionAmountX, settings->positionAmountY, settings->maxPosition);
    currentPosition = Vector3::Lerp(currentPosition, {x, y, 0}, Time::DeltaTime() * settings->positionSmoothing);
    return currentPosition;
}

void WeaponSway::Update()
{
    multiplier = Gun::IsAiming() ? settings->aimMultiplier : 1;
}

Vector2 WeaponSway::Sway(float amountX, float amountY, float limit) const
{
    // Clamping comes before the multiplier, so aiming shrinks the limit as well: a limit of 5 with
    // a multiplier of 0.3 allows at most 1.5 either way.
    return multiplier * Vector2{Mathf::Clamp(Input::GetAxisRaw(InputAxis::MouseX) * amountX, -limit, limit),
                                Mathf::Clamp(Input::GetAxisRaw(InputAxis::MouseY) * amountY, -limit, limit)};
}

}  // namespace cw
