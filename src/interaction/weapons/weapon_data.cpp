/*
 * Registers the fields of the weapon assets with the schema, pairing a text name with a member,
 * and gives the names of the reload modes. Text and member are tied together only here, so
 * renaming one does not rename the other.
 */
#include "interaction/weapons/weapon_data.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/schema.h"

namespace cw {

// Covers only the fields that WeaponData declares itself; GunData adds its own in a separate
// Describe.
void WeaponData::Describe(Schema<WeaponData>& schema)
{
    schema.Field("displayName", &WeaponData::displayName);
    schema.Field("automatic", &WeaponData::automatic);
    schema.Field("damageMin", &WeaponData::damageMin);
    schema.Field("damageMax", &WeaponData::damageMax);
    schema.Field("fireInterval", &WeaponData::fireInterval);
    schema.Field("drawDelay", &WeaponData::drawDelay);
}

// The enumerators are paired with their names by hand, so a mode added to ReloadMode needs an
// entry here as well. The parameter has no name because only its type matters: it selects this
// overload of DescribeEnum.
EnumDescription DescribeEnum(ReloadMode)
{
    return {"ReloadMode",
            {{ReloadMode::KeyOnly, "KeyOnly"},
             {ReloadMode::OnEmptyTrigger, "OnEmptyTrigger"},
             {ReloadMode::OnLastRound, "OnLastRound"}}};
}

// Names only what GunData adds. The damage, fireInterval and other inherited fields are in
// WeaponData::Describe, so a field moved between the two classes has to move between these
// functions too.
void GunData::Describe(Schema<GunData>& schema)
{
    schema.Field("reloadTime", &GunData::reloadTime);
    schema.Field("magazineSize", &GunData::magazineSize);
    schema.Field("startReserve", &GunData::startReserve);
    schema.Field("maxReserve", &GunData::maxReserve);
    schema.Field("reloadLowerTime", &GunData::reloadLowerTime);
    schema.Field("reloadRaiseTime", &GunData::reloadRaiseTime);
    schema.Field("reloadMode", &GunData::reloadMode);
    schema.Field("resetReloadOnEnable", &GunData::resetReloadOnEnable);
    schema.Field("range", &GunData::range);
    schema.Field("pellets", &GunData::pellets);
    schema.Field("hipSpreadYaw", &GunData::hipSpreadYaw);
    schema.Field("hipSpreadPitch", &GunData::hipSpreadPitch);
    schema.Field("aimSpreadYaw", &GunData::aimSpreadYaw);
    schema.Field("aimSpreadPitch", &GunData::aimSpreadPitch);
    schema.Field("canAim", &GunData::canAim);
    schema.Field("aimPosition", &GunData::aimPosition);
    schema.Field("aimEuler", &GunData::aimEuler);
    schema.Field("aimRecoilAngleScale", &GunData::aimRecoilAngleScale);
    schema.Field("aimKickScale", &GunData::aimKickScale);
    schema.Field("aimSpeed", &GunData::aimSpeed);
    schema.Field("fireSounds", &GunData::fireSounds);
    schema.Field("reloadSound", &GunData::reloadSound);
    schema.Field("emptySound", &GunData::emptySound);
    schema.Field("recoilYaw", &GunData::recoilYaw);
    schema.Field("recoilPitchMin", &GunData::recoilPitchMin);
    schema.Field("recoilPitchMax", &GunData::recoilPitchMax);
    schema.Field("recoilAngleReturn", &GunData::recoilAngleReturn);
    schema.Field("kickMin", &GunData::kickMin);
    schema.Field("kickMax", &GunData::kickMax);
    schema.Field("kickReturn", &GunData::kickReturn);
}

}  // namespace cw
