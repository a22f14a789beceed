/*
 * Creates prefabs on request, and has SaveSystem save or restore the active scene, by action or on
 * a timer. Spawning itself writes no record. The timer runs in Update and knows nothing of manual
 * saves, so SaveNow does not put off the next autosave.
 */
#include "core/save/save_spawn_registry.h"

#include "core/save/save_system.h"
#include "platform/scene/schema.h"

namespace cw {

void SaveSpawnRegistry::Describe(Schema<SaveSpawnRegistry>& schema)
{
    schema.Field("prefabs", &SaveSpawnRegistry::prefabs);
    schema.Field("prefabA", &SaveSpawnRegistry::prefabA);
    schema.Field("prefabB", &SaveSpawnRegistry::prefabB);
    schema.Field("prefabC", &SaveSpawnRegistry::prefabC);
    schema.Field("prefabD", &SaveSpawnRegistry::prefabD);
    schema.Field("autosaveEnabled", &SaveSpawnRegistry::autosaveEnabled);
    schema.Field("autosaveInterval", &SaveSpawnRegistry::autosaveInterval);
    schema.Action("SaveNow", &SaveSpawnRegistry::SaveNow);
    schema.Action("LoadNow", &SaveSpawnRegistry::LoadNow);
}

void SaveSpawnRegistry::SaveNow()
{
    SaveSystem::SaveActiveScene();
    Log::Info("The scene was saved on request.");
}

void SaveSpawnRegistry::LoadNow()
{
    SaveSystem::LoadActiveScene();
    Log::Info("The scene was restored on request.");
}

Ref<GameObject> SaveSpawnRegistry::Spawn(int index, Vector3 position, Quaternion rotation)
{
    if (index >= 0 && index < std::ssize(prefabs) && prefabs[index])
        return Instantiate(prefabs[index], position, rotation);
    Log::Warning("There is no prefab at index {} to spawn.", index);
    return nullptr;
}

Ref<GameObject> SaveSpawnRegistry::SpawnIfSet(Ref<GameObject> prefab, Vector3 position, Quaternion rotation)
{
    return prefab ? Instantiate(prefab, position, rotation) : nullptr;
}

void SaveSpawnRegistry::Update()
{
    // The timer keeps its value while autosave is off and goes on from there.
    if (!autosaveEnabled)
        return;
    autosaveTimer += Time::DeltaTime();
    if (autosaveTimer >= autosaveInterval) {
        // The excess is dropped: with an interval of 5, a timer at 4.9 and a frame of 0.3 give
        // 5.2, one save, and a new start at 0.
        autosaveTimer = 0;
        SaveSystem::SaveActiveScene();
    }
}

}  // namespace cw
