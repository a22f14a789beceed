/*
 * Saves and restores marked fields under a fixed id, either in the global section or in the
 * section of the object's scene. Awake settles the id and collects the bindings, OnEnable
 * registers with SaveSystem, and Start schedules a load if a save exists. Save creates a missing
 * record, while Load only looks one up and leaves the fields alone if there is none.
 */
#include "core/save/saveable_component_set.h"

#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// Seconds. Lets every Start run first, so that none overwrites what is restored.
constexpr float AutoLoadDelay = 0.01f;

}  // namespace

void SaveableComponentSet::Describe(Schema<SaveableComponentSet>& schema)
{
    schema.Field("isGlobal", &SaveableComponentSet::isGlobal);
    schema.Field("logEnabled", &SaveableComponentSet::logEnabled);
}

SaveData* SaveableComponentSet::GetCurrentData()
{
    return SaveSystem::CurrentData();
}

void SaveableComponentSet::Awake()
{
    // The id must be there before OnEnable registers this object, because an empty one is ignored.
    EnsureId();
    Members();
}

void SaveableComponentSet::OnEnable()
{
    SaveSystem::Register(this);
}

void SaveableComponentSet::Start()
{
    if (autoLoad && SaveSystem::SaveExists())
        Invoke(&SaveableBehaviour::LoadNow, AutoLoadDelay);
}

void SaveableComponentSet::EnsureId()
{
    if (id.empty())
        id = GenerateId();
}

std::string SaveableComponentSet::GenerateId() const
{
    return Format("set_{}_{}", Name(), RandomSuffix());
}

std::vector<MemberBinding> SaveableComponentSet::CollectMembers() const
{
    std::vector<MemberBinding> bindings = SaveSystem::CollectBindings(*gameObject);
    // Climbs from the parent to the root. An ancestor with a saveable is skipped, but the climb
    // goes on above it, so a plain grandparent is still bound.
    for (Ref<Transform> ancestor = transform->Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (ancestor->GetComponent<SaveableBehaviour>())
            continue;
        for (const Ref<Component>& component : ancestor->GetComponents<Component>())
            BindMembers(*component, bindings);
    }
    Trace(Format("has {} saved fields", bindings.size()));
    return bindings;
}

ObjectRecord& SaveableComponentSet::GetOrCreateGlobalRecord(SaveData& data) const
{
    return data.global.GetOrCreateObject(id);
}

void SaveableComponentSet::Save(SaveData& data)
{
    ObjectRecord& record =
        isGlobal ? GetOrCreateGlobalRecord(data) : data.GetOrCreateScene(SceneIndex()).GetOrCreateObject(id);
    StoreMembers(Members(), record, logEnabled);
}

void SaveableComponentSet::Load(SaveData& data)
{
    if (const ObjectRecord* record = FindRecord(data))
        RestoreMembers(Members(), *record, logEnabled);
    else
        Trace(Format("has no record for scene {}", SceneIndex()));
}

const ObjectRecord* SaveableComponentSet::FindRecord(SaveData& data) const
{
    // Must make the same choice as Save, or it would look for the record where it was never
    // written. Neither branch adds anything to the data.
    if (isGlobal)
        return data.global.GetObject(id);
    SceneSaveData* section = data.GetScene(SceneIndex());
    return section ? section->GetObject(id) : nullptr;
}

void SaveableComponentSet::Trace(std::string_view what) const
{
    if (logEnabled)
        Log::Info("Saveable {} {}.", id, what);
}

}  // namespace cw
