#pragma once

#include "platform/math/vector.h"
#include "platform/scene/game_object.h"

namespace cw {

class AudioClip;
struct EnumDescription;

/// The numbers that every weapon has. Times are in seconds.
class WeaponData : public Asset {
public:
    std::string displayName = "Weapon";
    bool automatic = false;  ///< Fires for as long as the button is held, not once for each press.
    float damageMin = 20;
    float damageMax = 30;
    float fireInterval = 0.2f;
    float drawDelay = 0.1f;  ///< Before the first shot after it is enabled.

    static void Describe(Schema<WeaponData>& schema);
};

/// What starts a reload, besides the reload key.
enum class ReloadMode { KeyOnly = 0, OnEmptyTrigger = 1, OnLastRound = 2 };
EnumDescription DescribeEnum(ReloadMode);

/// Angles are degrees, speeds and returns are shares per second, and offsets are in the space of the gun's parent.
class GunData : public WeaponData {
public:
    float reloadTime = 3;
    int magazineSize = 32;
    int startReserve = 128;
    int maxReserve = 128;  ///< Nothing refills the reserve, so the gun does not read it.
    float reloadLowerTime = 0.5f;
    float reloadRaiseTime = 0.5f;
    ReloadMode reloadMode = ReloadMode::OnLastRound;
    bool resetReloadOnEnable = true;
    float range = 200;  ///< Metres.
    int pellets = 1;
    float hipSpreadYaw = 0;  ///< These four are half-angles.
    float hipSpreadPitch = 0;
    float aimSpreadYaw = 0;
    float aimSpreadPitch = 0;
    bool canAim = false;  ///< Whether Gun::HoldAim works.
    Vector3 aimPosition;
    Vector3 aimEuler;
    float aimRecoilAngleScale = 0.3f;
    float aimKickScale = 0.3f;
    float aimSpeed = 5;
    std::vector<Ref<AudioClip>> fireSounds;  ///< Each shot picks one.
    Ref<AudioClip> reloadSound;
    Ref<AudioClip> emptySound;
    float recoilYaw = 0;
    float recoilPitchMin = 0;  ///< Positive values lift the muzzle.
    float recoilPitchMax = 0;
    float recoilAngleReturn = 0;
    Vector3 kickMin;
    Vector3 kickMax;
    float kickReturn = 0;

    static void Describe(Schema<GunData>& schema);
};

}  // namespace cw
