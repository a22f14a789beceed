/*
 * Saves and restores an object made at run time, and keeps its id distinct from those of other
 * live entities. The id comes from EnsureId, or from InitFromSpawn, which can replace it later. A
 * spawned entity takes its record's pose at once and the fields in Start, while any other may read
 * the file in Start.
 */
#include "core/save/saveable_entity.h"

#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "platform/scene/run_static.h"
#include "platform/scene/schema.h"

#include <chrono>

namespace cw {
namespace {

/// The ids of live entities, registered or not.
RunStatic<SaveSystem::IdSet> claimedIds;

/// Tenths of a microsecond since the start of the year 1.
std::int64_t UtcTicks()
{
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The cast comes before the subtraction: 64 bits of nanoseconds span only about 292 years each
    // way, so on a nanosecond clock a difference of some 2,000 years would overflow.
    return (time_point_cast<Ticks>(system_clock::now()) - sys_days(year(1) / January / 1)).count();
}

}  // namespace

void SaveableEntity::Describe(Schema<SaveableEntity>& schema)
{
    schema.Field("prefabKey", &SaveableEntity::prefabKey);
    schema.Field("saveTransform", &SaveableEntity::saveTransform);
    schema.Field("saveActive", &SaveableEntity::saveActive);
    schema.Action("UnregisterAndDestroy", &SaveableEntity::UnregisterAndDestroy);
    schema.Action("ApplyPending", &SaveableEntity::ApplyPending);
}

bool SaveableEntity::IsIdInUse(const std::string& id)
{
    // The first test also finds entities that are disabled, the second finds saveables that are
    // not entities.
    return claimedIds->contains(id) || SaveSystem::IsRegistered(id);
}

void SaveableEntity::ClearClaimedIds()
{
    claimedIds->clear();
}

void SaveableEntity::Awake()
{
    EnsureId();
    Members();
}

void SaveableEntity::OnEnable()
{
    if (id.empty())
        return;
    // Testing registered rules out a clash with itself. On a real clash the emptied id makes
    // EnsureId generate another, and idAssigned is cleared because EnsureId would otherwise return
    // at once.
    if (!registered && SaveSystem::IsRegistered(id)) {
        claimedIds->erase(std::exchange(id, {}));
        idAssigned = false;
        EnsureId();
    }
    SaveSystem::Register(this);
}

void SaveableEntity::Start()
{
    if (spawned)
        ApplyPending();
    else if (autoLoad && !std::exchange(autoLoadDone, true) && SaveSystem::SaveExists())
        LoadNow();
}

void SaveableEntity::OnDestroy()
{
    SaveableBehaviour::OnDestroy();
    claimedIds->erase(id);
}

void SaveableEntity::EnsureId()
{
    // After the first call the entity's own id is in claimedIds, so without this flag a second
    // call would take it for a duplicate and replace it.
    if (std::exchange(idAssigned, true))
        return;
    if (id.empty() || claimedIds->contains(id))
        id = GenerateId();
    claimedIds->insert(id);
}

std::string SaveableEntity::GenerateId() const
{
    return Format("{}_{}_{}", Name(), UtcTicks(), RandomSuffix());
}

void SaveableEntity::InitFromSpawn(std::string newId, std::optional<SpawnedObjectRecord> record)
{
    // The service knows a saveable by its id, so one that is registered has to leave and come back.
    const bool wasRegistered = registered;
    SaveSystem::Unregister(this);

    // The old id is released before the new one is claimed, so passing the same id again leaves it
    // claimed.
    claimedIds->erase(std::exchange(id, std::move(newId)));
    claimedIds->insert(id);
    spawned = true;
    idAssigned = true;
    pendingRecord = std::move(record);
    if (pendingRecord)
        ApplyTransform(*pendingRecord);

    // Going through OnEnable repeats the clash test, so a new id that another saveable has
    // registered gives way to a generated one.
    if (wasRegistered)
        OnEnable();
}

void SaveableEntity::SetPose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    transform->SetPositionAndRotation(position, rotation);
    transform->SetLocalScale(scale);
    transformApplied = true;
}

void SaveableEntity::ApplyPending()
{
    // The record is taken out before its fields are restored, so a repeated call does nothing.
    if (pendingRecord)
        ApplyMembers(*std::exchange(pendingRecord, std::nullopt));
}

void SaveableEntity::UnregisterAndDestroy()
{
    SaveSystem::Unregister(this);
    Destroy(gameObject);
}

void SaveableEntity::Save(SaveData& data)
{
    if (prefabKey.empty() || id.empty())
        return;
    SpawnedObjectRecord& record = data.GetOrCreateScene(SceneIndex()).GetOrCreateSpawned(id, prefabKey, recordHint);
    record.prefabKey = prefabKey;
    record.capture = data.captures;
    // With saveTransform or saveActive off, those values are not written and an existing record
    // keeps its old ones.
    if (saveTransform) {
        record.position = transform->Position();
        record.rotation = transform->Rotation();
        record.scale = transform->LocalScale();
    }
    if (saveActive)
        record.active = gameObject->ActiveSelf();
    StoreMembers(Members(), record);
}

void SaveableEntity::Load(SaveData& data)
{
    SceneSaveData* section = data.GetScene(SceneIndex());
    const SpawnedObjectRecord* found = section ? section->GetSpawned(id) : nullptr;
    if (!found)
        return;
    // A copy, since whatever the activation wakes may save or reload.
    SpawnedObjectRecord record = *found;
    // The pose comes before the activation, so whatever wakes finds the object in place. The
    // fields come last, so that waking code does not overwrite them.
    ApplyTransform(record);
    if (saveActive)
        gameObject->SetActive(record.active);
    ApplyMembers(std::move(record));
}

std::vector<MemberBinding> SaveableEntity::CollectMembers() const
{
    return SaveSystem::CollectBindings(*gameObject);
}

void SaveableEntity::ApplyTransform(const SpawnedObjectRecord& record)
{
    // A pose that fails the test leaves transformApplied false, so a later record can still place
    // the object.
    if (saveTransform && !transformApplied && record.HasSanePose())
        SetPose(record.position, record.rotation.Normalized(), record.scale);
}

void SaveableEntity::ApplyMembers(ObjectRecord record)
{
    RestoreMembers(Members(), std::move(record));
}

}  // namespace cw
