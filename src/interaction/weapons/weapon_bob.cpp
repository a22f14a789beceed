/*
 * Turns movement input, sprinting and aiming into a pose offset for a weapon. Update advances the
 * fades and the swing phases, and the two getters only combine them with the settings, so calling
 * a getter moves no timing on. The bob and the sprint pose fade separately and can overlap.
 */
#include "interaction/weapons/weapon_bob.h"

#include "interaction/weapons/gun.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "player/controller/sprint_stamina.h"

namespace cw {

namespace {

constexpr float FadeSeconds = 0.2f;

// A blend counts seconds from 0 to FadeSeconds, so the getters divide by FadeSeconds to get a
// share: 0.05 s into a fade gives 0.25.
void Fade(float& blend, bool in)
{
    blend = Mathf::MoveTowards(blend, in ? FadeSeconds : 0, Time::DeltaTime());
}

}  // namespace

void WeaponBobSettings::Describe(Schema<WeaponBobSettings>& schema)
{
    schema.Field("bobRotationA", &WeaponBobSettings::bobRotationA);
    schema.Field("bobRotationB", &WeaponBobSettings::bobRotationB);
    schema.Field("bobPositionA", &WeaponBobSettings::bobPositionA);
    schema.Field("bobPositionB", &WeaponBobSettings::bobPositionB);
    schema.Field("bobSpeed", &WeaponBobSettings::bobSpeed);
    schema.Field("aimMultiplier", &WeaponBobSettings::aimMultiplier);
    schema.Field("sprintEuler", &WeaponBobSettings::sprintEuler);
    schema.Field("sprintPositionA", &WeaponBobSettings::sprintPositionA);
    schema.Field("sprintPositionB", &WeaponBobSettings::sprintPositionB);
    schema.Field("sprintBobSpeed", &WeaponBobSettings::sprintBobSpeed);
}

void WeaponBob::Describe(Schema<WeaponBob>& schema)
{
    schema.Field("settings", &WeaponBob::settings);
    schema.Field("forceBob", &WeaponBob::forceBob);
    schema.Field("forceSprint", &WeaponBob::forceSprint);
}

Quaternion WeaponBob::GetRotationOffset()
{
    const Quaternion swing = Quaternion::Lerp(Quaternion::Euler(settings->bobRotationA * AimScale()),
                                              Quaternion::Euler(settings->bobRotationB * AimScale()), bobPhase);
    bobRotation = Quaternion::Lerp(Quaternion::Identity, swing, bobBlend / FadeSeconds);
    sprintRotation =
        Quaternion::Lerp(Quaternion::Identity, Quaternion::Euler(settings->sprintEuler), sprintBlend / FadeSeconds);
    // The bob turns the weapon first and the sprint pose turns the result; swapping the factors
    // would give another pose.
    return sprintRotation * bobRotation;
}

Vector3 WeaponBob::GetPositionOffset()
{
    bobOffset =
        Vector3::Lerp(settings->bobPositionA, settings->bobPositionB, bobPhase) * AimScale() * (bobBlend / FadeSeconds);
    sprintOffset =
        Vector3::Lerp(settings->sprintPositionA, settings->sprintPositionB, sprintPhase) * (sprintBlend / FadeSeconds);
    return bobOffset + sprintOffset;
}

void WeaponBob::Start()
{
    stamina = SprintStamina::Instance();
}

void WeaponBob::Update()
{
    const bool moving =
        forceBob || Input::GetAxisRaw(InputAxis::Horizontal) != 0 || Input::GetAxisRaw(InputAxis::Vertical) != 0;
    Fade(bobBlend, moving);
    Fade(sprintBlend, forceSprint || (stamina && stamina->IsSprinting));
    // Standing still leaves both phases where they are, so the bob fades out from its last pose
    // instead of swinging on.
    if (!moving)
        return;
    // PingPong runs up to 1 and back: at a speed of 2, 0.75 s gives 1.5, which folds to 0.5 on the
    // way back to A.
    sprintPhase = Mathf::PingPong(Time::Now() * settings->sprintBobSpeed, 1);
    bobPhase = Mathf::PingPong(Time::Now() * settings->bobSpeed * AimScale(), 1);
}

float WeaponBob::AimScale() const
{
    return Gun::IsAiming() ? settings->aimMultiplier : 1;
}

}  // namespace cw
