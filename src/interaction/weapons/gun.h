#pragma once

#include "interaction/weapons/weapon_base.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/layers.h"
#include "platform/scene/run_static.h"
#include "platform/scene/singleton.h"

namespace cw {

class AudioClip;
class GunData;

/// A hitscan gun with a magazine and a reserve. R reloads, and it does not fire while the sprint key is held. Its
/// `data` must be a GunData, or it switches itself off. Instance() is the one that woke last.
class Gun : public WeaponBase, public Singleton<Gun> {
public:
    /// A hit on an object with this tag shows the hit marker.
    static constexpr std::string_view HitMarkerTag = "Critter";

    Ref<Transform> aimOrigin;  ///< Shots leave along its forward axis.
    bool aimHeld = false;
    Event<> onFire;            ///< Once for each shot.
    Event<RaycastHit> onShot;  ///< Once for each pellet. A miss has only a point, at full range.
    Ref<GameObject> blockerA;  ///< It does not fire while one of these is active.
    Ref<GameObject> blockerB;
    Ref<GameObject> blockerC;
    LayerMask hitMask;
    Ref<GameObject> hitMarker;

    static void Describe(Schema<Gun>& schema);
    static bool IsAiming() { return *aiming; }

    int MagazineAmmo() const { return magazineAmmo; }
    int ReserveAmmo() const { return reserveAmmo; }
    bool IsReloading() const { return reloadTimer > 0; }

    void Fire() override;
    /// Does nothing with a full magazine, with no reserve, or while reloading.
    void Reload() override;
    /// Aims for two frames: call it in every frame for as long as the aim should last.
    void HoldAim();
    void SetAimHeld(bool held) { aimHeld = held; }

    Quaternion GetRotationOffset() const override;
    Vector3 GetPositionOffset() const override { return kickOffset + reloadOffset + aimOffset; }
    std::string GetAmmoText() const override { return Format("{} / {}", magazineAmmo, reserveAmmo); }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool IsBlocked() const;
    void AddRecoil();
    void FirePellet();
    void Strike(GameObject& target);
    Routine HitMarkerRoutine();
    void UpdateAim();
    void AdvanceReload();
    /// 0 is at the ready, 1 out of sight.
    void SetLowered(float share);
    void Refill();
    void Play(Ref<AudioClip> clip) const;

    static inline RunStatic<bool> aiming{false};

    Ref<GunData> gunData;
    float reloadTimer = 0;
    int magazineAmmo = 0;
    int reserveAmmo = 0;
    Vector3 recoilAngles;  ///< x is yaw and y pitch.
    Vector3 kickOffset;
    Vector3 reloadOffset;
    float reloadTilt = 0;
    Vector3 aimOffset;
    Vector3 aimAngles;
    int aimFrames = 0;
};

}  // namespace cw
