#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioSource;
class IWeaponPoseOffset;
class WeaponData;

/// A weapon in the player's hands. The left mouse button fires it. It owns its object's local pose: the rest pose,
/// then the offset of each IWeaponPoseOffset on the object, then its own.
class WeaponBase : public Behaviour {
public:
    Ref<AudioSource> audioSource;
    Ref<WeaponData> data;  ///< Required.

    static void Describe(Schema<WeaponBase>& schema);

    virtual Quaternion GetRotationOffset() const { return Quaternion::Identity; }
    virtual Vector3 GetPositionOffset() const { return Vector3::Zero; }
    /// One pull of the trigger. The cooldown starts even when this refuses.
    virtual void Fire();
    virtual void Reload();
    virtual std::string GetAmmoText() const { return {}; }

protected:
    WeaponBase() = default;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ReadTrigger();
    void ComposePose();

    float cooldown = 0;
    Quaternion restLocalRotation;
    Vector3 restLocalPosition;
    std::vector<Ref<IWeaponPoseOffset>> poseOffsets;
};

/// Marks a weapon's model.
class WeaponMarker : public Behaviour {};

}  // namespace cw
