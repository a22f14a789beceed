/*
 * Turns trigger pulls into rays, damage, sound and recoil, and keeps the ammunition count.
 * WeaponBase::Update calls Fire and builds the pose from the offsets given here; Gun::Update then
 * fades recoil, moves the aim and advances the reload, so those changes reach the pose in the next
 * frame. A running reload is simply a positive `reloadTimer`, which blocks both firing and
 * HoldAim.
 */
#include "interaction/weapons/gun.h"

#include "interaction/weapons/damage_receiver.h"
#include "interaction/weapons/weapon_data.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"

namespace cw {

namespace {

constexpr KeyCode ReloadKey = KeyCode::R;
constexpr KeyCode SprintKey = KeyCode::LeftShift;
// UpdateAim reads the count before lowering it, so 2 gives two aimed updates (2, then 1) and the
// third sees 0. A caller that runs before or after the gun in the frame thus keeps the aim
// unbroken.
constexpr int FramesPerHoldAim = 2;
constexpr float HitMarkerSeconds = 0.25f;
constexpr float LoweredTilt = 90;
constexpr Vector3 LoweredOffset{0, -0.5f, -0.5f};

float RandomWithin(float halfAngle)
{
    return Random::Range(-halfAngle, halfAngle);
}

}  // namespace

void Gun::Describe(Schema<Gun>& schema)
{
    schema.Field("aimOrigin", &Gun::aimOrigin);
    schema.Field("aimHeld", &Gun::aimHeld);
    schema.Field("onFire", &Gun::onFire);
    schema.Field("onShot", &Gun::onShot);
    schema.Field("blockerA", &Gun::blockerA);
    schema.Field("blockerB", &Gun::blockerB);
    schema.Field("blockerC", &Gun::blockerC);
    schema.Field("hitMask", &Gun::hitMask);
    schema.Field("hitMarker", &Gun::hitMarker);
    schema.Action("HoldAim", &Gun::HoldAim);
    schema.Action("SetAimHeld", &Gun::SetAimHeld);
}

void Gun::Fire()
{
    if (!gunData || IsBlocked())
        return;
    // An empty pull either starts a reload or plays the empty sound, and no shot follows in either
    // case.
    if (magazineAmmo <= 0) {
        if (gunData->reloadMode == ReloadMode::OnEmptyTrigger && reserveAmmo > 0)
            Reload();
        else
            Play(gunData->emptySound);
        return;
    }

    if (const auto& sounds = gunData->fireSounds; !sounds.empty())
        Play(sounds[Random::Range(0, static_cast<int>(sounds.size()))]);
    // The reload may start here, but IsBlocked was already asked, so the last round still leaves
    // the barrel below.
    if (--magazineAmmo <= 0 && gunData->reloadMode == ReloadMode::OnLastRound)
        Reload();
    AddRecoil();
    onFire.Invoke();
    for (int pellet = 0; pellet < gunData->pellets; ++pellet)
        FirePellet();
}

void Gun::Reload()
{
    if (reserveAmmo <= 0 || magazineAmmo == gunData->magazineSize || IsReloading())
        return;
    reloadTimer = gunData->reloadTime;
    Play(gunData->reloadSound);
    // A reload time of zero never counts as reloading, so Update would not finish it. It is
    // refilled here instead.
    if (!IsReloading())
        Refill();
}

void Gun::HoldAim()
{
    if (gunData && gunData->canAim && !IsReloading() && !Input::GetKey(SprintKey))
        aimFrames = FramesPerHoldAim;
}

Quaternion Gun::GetRotationOffset() const
{
    // The order of the factors matters, as rotations do not commute.
    return Quaternion::AngleAxis(recoilAngles.y, Vector3::Right) * Quaternion::AngleAxis(recoilAngles.x, Vector3::Up) *
           Quaternion::AngleAxis(reloadTilt, Vector3::Right) * Quaternion::Euler(aimAngles);
}

void Gun::Awake()
{
    // Records the rest pose, which is needed before any offset is applied.
    WeaponBase::Awake();
    TakeInstance();
    gunData = data.As<GunData>();
    if (!gunData) {
        Log::Error("{} needs a GunData as its data", DebugName());
        return SetEnabled(false);
    }
    magazineAmmo = gunData->magazineSize;
    reserveAmmo = gunData->startReserve;
}

void Gun::OnEnable()
{
    // Wiring enables all tools alike, the broken ones too.
    if (!gunData)
        return SetEnabled(false);
    // Without this reset, a reload cut short by disabling goes on from where its timer stood.
    if (gunData->resetReloadOnEnable) {
        SetLowered(0);
        reloadTimer = 0;
    }
    // Reads `data`, so it must come after the check above.
    WeaponBase::OnEnable();
}

// The aiming flag is shared by all guns, so one that is put away must not leave it set.
void Gun::OnDisable()
{
    *aiming = false;
    SetActive(hitMarker, false);
}

void Gun::Update()
{
    WeaponBase::Update();
    // The share grows with the frame time: with a return of 10 and a frame of 0.02 s it is 0.2, so
    // 5 degrees become 4.
    recoilAngles = Vector3::Lerp(recoilAngles, Vector3::Zero, Time::DeltaTime() * gunData->recoilAngleReturn);
    kickOffset = Vector3::Lerp(kickOffset, Vector3::Zero, Time::DeltaTime() * gunData->kickReturn);
    UpdateAim();
    if (Input::GetKeyDown(ReloadKey))
        Reload();
    if (IsReloading())
        AdvanceReload();
}

bool Gun::IsBlocked() const
{
    const auto isUp = [](const Ref<GameObject>& blocker) { return blocker && blocker->ActiveInHierarchy(); };
    return isUp(blockerA) || isUp(blockerB) || isUp(blockerC) || IsReloading() || Input::GetKey(SprintKey);
}

void Gun::AddRecoil()
{
    const float angleScale = IsAiming() ? gunData->aimRecoilAngleScale : 1;
    const float kickScale = IsAiming() ? gunData->aimKickScale : 1;
    // Added to what is left of earlier shots, so quick fire builds up recoil faster than Update
    // removes it.
    recoilAngles.x += RandomWithin(gunData->recoilYaw) * angleScale;
    recoilAngles.y -= Random::Range(gunData->recoilPitchMin, gunData->recoilPitchMax) * angleScale;
    for (int axis = 0; axis < 3; ++axis)
        kickOffset[axis] += Random::Range(gunData->kickMin[axis], gunData->kickMax[axis]) * kickScale;
}

void Gun::FirePellet()
{
    // Drawn anew for each pellet, so the pellets of one shot spread apart.
    const float yaw = RandomWithin(IsAiming() ? gunData->aimSpreadYaw : gunData->hipSpreadYaw);
    const float pitch = RandomWithin(IsAiming() ? gunData->aimSpreadPitch : gunData->hipSpreadPitch);
    const Vector3 origin = aimOrigin->Position();
    const Vector3 direction = Quaternion::Euler(pitch, yaw, 0) * aimOrigin->Forward();

    const auto hit = Physics::Raycast(origin, direction, gunData->range, {hitMask});
    // Damage is dealt before the onShot listeners hear of the hit.
    if (hit)
        Strike(*hit->collider->gameObject);
    RaycastHit miss;
    miss.point = origin + direction * gunData->range;
    onShot.Invoke(hit.value_or(miss));
}

void Gun::Strike(GameObject& target)
{
    if (const auto receiver = target.GetComponent<IDamageReceiver>())
        receiver->ApplyDamage(Random::Range(gunData->damageMin, gunData->damageMax));
    // The routine runs on this gun, so the gun's object must be active.
    if (hitMarker && target.CompareTag(HitMarkerTag) && gameObject->ActiveInHierarchy())
        StartRoutine(HitMarkerRoutine());
}

Routine Gun::HitMarkerRoutine()
{
    SetActive(hitMarker, true);
    co_await WaitForSeconds{HitMarkerSeconds};
    SetActive(hitMarker, false);
}

void Gun::UpdateAim()
{
    *aiming = aimHeld || aimFrames > 0;
    aimFrames = std::max(0, aimFrames - 1);
    const float share = Time::DeltaTime() * gunData->aimSpeed;
    aimOffset = Vector3::Lerp(aimOffset, IsAiming() ? gunData->aimPosition : Vector3::Zero, share);
    aimAngles = Vector3::Lerp(aimAngles, IsAiming() ? gunData->aimEuler : Vector3::Zero, share);
}

// Lowers the gun, holds it, then raises it. With a reload of 2 s, lowering 0.3 and raising 0.4, it
// sinks until 0.3 s, keeps its last pose until 1.6 s and then comes up. Raising is tested first,
// so it wins when a short reload makes the two overlap.
void Gun::AdvanceReload()
{
    reloadTimer -= Time::DeltaTime();
    const float elapsed = gunData->reloadTime - reloadTimer;
    if (!IsReloading())
        Refill();
    else if (reloadTimer <= gunData->reloadRaiseTime)
        SetLowered(Mathf::Progress(reloadTimer, gunData->reloadRaiseTime));
    else if (elapsed <= gunData->reloadLowerTime)
        SetLowered(Mathf::Progress(elapsed, gunData->reloadLowerTime));
}

void Gun::SetLowered(float share)
{
    reloadTilt = LoweredTilt * share;
    reloadOffset = LoweredOffset * share;
}

void Gun::Refill()
{
    // Rounds left in the magazine are not lost. With 3 loaded, 10 in reserve and a size of 8, the
    // 13 rounds become 8 and 5; with 2 in reserve they become 5 and 0.
    const int rounds = reserveAmmo + magazineAmmo;
    magazineAmmo = std::min(gunData->magazineSize, rounds);
    reserveAmmo = rounds - magazineAmmo;
    SetLowered(0);
}

void Gun::Play(Ref<AudioClip> clip) const
{
    if (audioSource)
        audioSource->PlayOneShot(clip);
}

}  // namespace cw
