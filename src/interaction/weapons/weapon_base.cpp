/*
 * Runs the trigger and the pose of a held weapon. Each Update may call the virtual Fire, then
 * rebuilds the local pose, so an offset changed by Fire shows in the same frame.
 */
#include "interaction/weapons/weapon_base.h"

#include "interaction/weapons/weapon_data.h"
#include "interaction/weapons/weapon_pose_offset.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace cw {

void WeaponBase::Describe(Schema<WeaponBase>& schema)
{
    schema.Field("audioSource", &WeaponBase::audioSource);
    schema.Field("data", &WeaponBase::data);
    schema.Action("Fire", &WeaponBase::Fire);
    schema.Action("Reload", &WeaponBase::Reload);
}

void WeaponBase::Fire()
{
    Log::Info("{} has nothing to fire", DebugName());
}

void WeaponBase::Reload()
{
    Log::Info("{} has nothing to reload", DebugName());
}

void WeaponBase::Awake()
{
    restLocalPosition = transform->LocalPosition();
    restLocalRotation = transform->LocalRotation();
    // Collected once, so components added later have no effect on the pose.
    poseOffsets = GetComponents<IWeaponPoseOffset>();
}

void WeaponBase::OnEnable()
{
    // Holds fire for a while each time the weapon is enabled.
    cooldown = data->drawDelay;
}

void WeaponBase::Update()
{
    ReadTrigger();
    ComposePose();
}

void WeaponBase::ReadTrigger()
{
    if (cooldown > 0)
        cooldown -= Time::DeltaTime();
    const bool pulled = data->automatic ? Input::GetKey(KeyCode::Mouse0) : Input::GetKeyDown(KeyCode::Mouse0);
    if (cooldown > 0 || !pulled)
        return;
    Fire();
    // Set, not added: with an interval of 0.1 s and frames of 0.03 s, a held automatic fires every
    // fourth frame.
    cooldown = data->fireInterval;
}

void WeaponBase::ComposePose()
{
    // Starting from the rest pose each time keeps the offsets from adding up over frames.
    Quaternion rotation = restLocalRotation;
    Vector3 position = restLocalPosition;
    RemoveDead(poseOffsets);
    for (const Ref<IWeaponPoseOffset>& offset : poseOffsets) {
        rotation *= offset->GetRotationOffset();
        position += offset->GetPositionOffset();
    }
    transform->SetLocalRotation(rotation * GetRotationOffset());
    transform->SetLocalPosition(position + GetPositionOffset());
}

}  // namespace cw
