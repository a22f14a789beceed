#include "core/save/save_system.h"

#include "core/assets/prefab_registry.h"
#include "core/save/save_data.h"
#include "core/save/saveable_entity.h"
#include "platform/assets/resources.h"
#include "platform/scene/run_static.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/storage_notices.h"

namespace cw {
namespace {

using IdSet = SaveSystem::IdSet;

struct Registration {
    Ref<ISaveable> saveable;
    std::uint64_t serial = 0;    ///< Ids are random, so this is what gives every run the same order.
    Ref<SaveableEntity> entity;  ///< The saveable, when it is one.
};

struct LiveState {
    std::unordered_map<std::string, Registration> registry;
    /// The registry in order of registration, kept as it changes: every commit walks it.
    std::vector<std::pair<std::uint64_t, Ref<ISaveable>>> order;
    std::uint64_t nextSerial = 0;
    IdSet destroyedIds;  ///< Unregistered, with records still to be purged.
    IdSet restoredIds;   ///< Made again by the current scene load.
    IdSet handledIds;    ///< Tried by the current scene load.
    bool quitting = false;
    bool restoreDue = false;
    bool restoring = false;
    std::unordered_set<int> unrestoredScenes;
    /// Scenes that were restored or saved in this run: every commit saves the active one of them.
    std::unordered_set<int> managedScenes;
    bool captureOnCommit = true;
};

RunStatic<LiveState> state;

class RestoringScope {
public:
    RestoringScope() = default;
    RestoringScope(const RestoringScope&) = delete;
    ~RestoringScope() { state->restoring = wasRestoring; }

private:
    bool wasRestoring = std::exchange(state->restoring, true);
};

bool MaySave()
{
    return !state->restoreDue && !state->restoring;
}

void ForgetOrder(std::uint64_t serial)
{
    const auto place = std::ranges::lower_bound(state->order, serial, {}, &decltype(state->order)::value_type::first);
    if (place != state->order.end() && place->first == serial)
        state->order.erase(place);
}

/// A snapshot, in order of registration.
std::vector<Ref<ISaveable>> RegisteredSaveables()
{
    std::vector<Ref<ISaveable>> saveables;
    saveables.reserve(state->order.size());
    for (const auto& [serial, saveable] : state->order)
        saveables.push_back(saveable);
    RemoveDead(saveables);
    return saveables;
}

std::vector<Ref<ISaveable>> SaveablesOf(int buildIndex)
{
    std::vector<Ref<ISaveable>> saveables = RegisteredSaveables();
    std::erase_if(saveables,
                  [=](const auto& saveable) { return saveable->SceneIndex() != buildIndex && !saveable->IsGlobal(); });
    return saveables;
}

bool IsLiveEntityOf(int buildIndex, const std::string& id)
{
    const auto entry = state->registry.find(id);
    const SaveableEntity* entity = entry != state->registry.end() ? entry->second.entity.Get() : nullptr;
    return entity && entity->SceneIndex() == buildIndex;
}

IdSet LiveEntityIds(int buildIndex)
{
    IdSet ids(state->registry.size());
    for (const auto& [id, entry] : state->registry) {
        if (IsLiveEntityOf(buildIndex, id))
            ids.insert(id);
    }
    return ids;
}

void LoadEach(const std::vector<Ref<ISaveable>>& saveables)
{
    for (const Ref<ISaveable>& saveable : saveables) {
        if (saveable)
            Guarded(dynamic_cast<Object*>(saveable.Get()), "Load", [&] { saveable->Load(SaveSystem::Data()); });
    }
}

void Purge(SceneSaveData& section)
{
    const auto wasDestroyed = [](const std::string& id) { return state->destroyedIds.contains(id); };
    section.RemoveObjectsIf(wasDestroyed);
    section.RemoveSpawnedIf(wasDestroyed);
}

/// The key comes from a file, so it only ever picks among shipped prefabs.
Ref<GameObject> FindPrefab(const std::string& key)
{
    const Ref<PrefabRegistry> registry = PrefabRegistry::Instance();
    const Ref<GameObject> prefab = registry ? registry->Get(key) : nullptr;
    return prefab ? prefab : Resources::LoadPrefab(key);
}

bool Respawn(const SpawnedObjectRecord& record)
{
    const Ref<GameObject> prefab = FindPrefab(record.prefabKey);
    const Ref<SaveableEntity> original = prefab ? prefab->GetComponent<SaveableEntity>() : nullptr;
    if (!original || !record.HasSanePose())
        return false;

    const Ref<GameObject> object = original->saveTransform
                                       ? Instantiate(prefab, record.position, record.rotation.Normalized())
                                       : Instantiate(prefab);
    // Off and on again, so that it registers under its saved id and not the one it woke with.
    object->SetActive(false);
    object->GetComponent<SaveableEntity>()->InitFromSpawn(record.id, record);
    state->restoredIds.insert(record.id);
    object->SetActive(record.active);
    return true;
}

}  // namespace

void SaveSystem::Describe(Schema<SaveSystem>& schema)
{
    schema.Action("SaveActiveScene", &SaveSystem::SaveActiveScene);
    schema.Action("SaveAll", &SaveSystem::SaveAll);
}

void SaveSystem::CaptureScene(int buildIndex)
{
    if (!MaySave() || state->unrestoredScenes.contains(buildIndex))
        return;
    PurgeDestroyed(buildIndex);
    SaveData& data = Data();
    data.GetOrCreateScene(buildIndex);
    const std::uint64_t capture = ++data.captures;
    for (const Ref<ISaveable>& saveable : SaveablesOf(buildIndex))
        saveable->Save(data);
    // Only a record that this capture did not write can be one of an object that is gone. Those are asked of the
    // registry one by one: a set of every live id would cost each commit as much again.
    SceneSaveData& section = data.GetOrCreateScene(buildIndex);
    if (std::ranges::any_of(section.spawned,
                            [=](const SpawnedObjectRecord& record) { return record.capture != capture; }))
        section.RemoveSpawnedIf([=](const std::string& id) { return !IsLiveEntityOf(buildIndex, id); });
}

void SaveSystem::CaptureActiveScene()
{
    if (const int active = SceneManager::ActiveSceneIndex();
        state->captureOnCommit && state->managedScenes.contains(active))
        CaptureScene(active);
}

void SaveSystem::SaveScene(int buildIndex)
{
    if (!MaySave() || state->unrestoredScenes.contains(buildIndex))
        return;
    state->managedScenes.insert(buildIndex);
    // The player's own active scene is saved by the commit itself, at the moment the preferences are.
    if (Slot() == SaveSlot::Guest || buildIndex != SceneManager::ActiveSceneIndex())
        CaptureScene(buildIndex);
    Write();
}

void SaveSystem::SaveActiveScene()
{
    SaveScene(SceneManager::ActiveSceneIndex());
}

void SaveSystem::SaveAll()
{
    if (!MaySave())
        return;
    PurgeAllDestroyed();
    for (const Ref<ISaveable>& saveable : RegisteredSaveables()) {
        if (!state->unrestoredScenes.contains(saveable->SceneIndex()))
            saveable->Save(Data());
    }
    // Every saveable has just been saved, and no spawned record is dropped here.
    state->captureOnCommit = false;
    Write();
    state->captureOnCommit = true;
}

void SaveSystem::SkipRestore(int buildIndex)
{
    if (state->unrestoredScenes.insert(buildIndex).second)
        Log::Warning("Scene {} was started without its saved state, so it is not saved this time.", buildIndex);
    // Each time, since the skip lasts the whole run: a player who goes back and continues again sees an empty yard.
    if (Slot() == SaveSlot::Own)
        StorageNotices::Post("Your saved game was not loaded, as L was held. It is kept as it was: nothing you do "
                             "now is saved, coins included. Quit, and start the game again to play it.");
}

bool SaveSystem::SkippedARestore()
{
    return !state->unrestoredScenes.empty();
}

void SaveSystem::LoadScene(int buildIndex, bool force)
{
    const RestoringScope restoring;
    state->restoredIds.clear();
    state->handledIds.clear();
    state->managedScenes.insert(buildIndex);
    Load(force);
    if (!HasScene(buildIndex))
        return;
    RespawnMissing(buildIndex, LiveEntityIds(buildIndex));
    LoadEach(SaveablesOf(buildIndex));
}

void SaveSystem::LoadActiveScene()
{
    LoadScene(SceneManager::ActiveSceneIndex());
}

void SaveSystem::LoadAllSaveables()
{
    const RestoringScope restoring;
    state->handledIds.clear();
    if (const int active = SceneManager::ActiveSceneIndex(); HasScene(active))
        RespawnMissing(active, LiveEntityIds(active));
    LoadEach(RegisteredSaveables());
}

void SaveSystem::SetRestoreDue(bool due)
{
    state->restoreDue = due;
}

void SaveSystem::RespawnMissing(int buildIndex, const IdSet& liveIds)
{
    // A copy, since waking objects may reload the data.
    const std::vector<SpawnedObjectRecord> records = Data().GetOrCreateScene(buildIndex).spawned;
    IdSet kept(records.size());
    for (const SpawnedObjectRecord& record : records) {
        bool exists = liveIds.contains(record.id) || IsRegistered(record.id) || state->restoredIds.contains(record.id);
        if (!exists && state->handledIds.insert(record.id).second) {
            Guarded(nullptr, "Respawn", [&] { exists = Respawn(record); });
            if (!exists)
                ReportLoss(Format("The saved object {} ({})", record.id, record.prefabKey));
        }
        if (exists)
            kept.insert(record.id);
    }
    PruneSpawned(Data().GetOrCreateScene(buildIndex), kept);
}

void SaveSystem::PruneSpawned(SceneSaveData& section, const IdSet& keptIds)
{
    section.RemoveSpawnedIf([&](const std::string& id) { return !keptIds.contains(id); });
}

void SaveSystem::PurgeDestroyed(int buildIndex)
{
    if (SceneSaveData* section = Data().GetScene(buildIndex))
        Purge(*section);
}

void SaveSystem::PurgeAllDestroyed()
{
    std::ranges::for_each(Data().scenes, Purge);
    ForgetDestroyed();
}

void SaveSystem::ForgetDestroyed()
{
    state->destroyedIds.clear();
}

void SaveSystem::ForgetRestored()
{
    state->restoredIds.clear();
}

void SaveSystem::Register(Ref<ISaveable> saveable)
{
    const std::string& id = saveable->Id();
    if (id.empty())
        return;
    const auto [place, isNew] = state->registry.try_emplace(id);
    Registration& entry = place->second;
    if (!isNew && entry.saveable == saveable)
        return;
    if (!isNew)
        ForgetOrder(entry.serial);
    entry = {saveable, state->nextSerial++, dynamic_cast<SaveableEntity*>(saveable.Get())};
    state->order.emplace_back(entry.serial, saveable);
    state->destroyedIds.erase(id);
    saveable->OnRegistered();
}

void SaveSystem::Unregister(Ref<ISaveable> saveable)
{
    if (!saveable || state->quitting)
        return;
    const auto entry = state->registry.find(saveable->Id());
    if (entry == state->registry.end() || entry->second.saveable != saveable)
        return;
    ForgetOrder(entry->second.serial);
    state->registry.erase(entry);
    if (!SceneManager::IsUnloading())
        state->destroyedIds.insert(saveable->Id());
    saveable->OnUnregistered();
}

Ref<ISaveable> SaveSystem::FindRegistered(const std::string& id)
{
    const auto entry = state->registry.find(id);
    return entry == state->registry.end() ? nullptr : entry->second.saveable;
}

std::vector<std::string> SaveSystem::GetRegisteredIds()
{
    std::vector<std::string> ids;
    for (const Ref<ISaveable>& saveable : RegisteredSaveables())
        ids.push_back(saveable->Id());
    return ids;
}

void SaveSystem::SetQuitting()
{
    state->quitting = true;
}

void SaveSystem::ResetSessionSets()
{
    state->restoredIds.clear();
    state->handledIds.clear();
    SaveableEntity::ClearClaimedIds();
}

}  // namespace cw
