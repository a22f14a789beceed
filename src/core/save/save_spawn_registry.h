#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Spawns prefabs, which persist through their own SaveableEntity, and saves the scene every few seconds.
class SaveSpawnRegistry : public Behaviour {
public:
    std::vector<Ref<GameObject>> prefabs;
    Ref<GameObject> prefabA;
    Ref<GameObject> prefabB;
    Ref<GameObject> prefabC;
    Ref<GameObject> prefabD;
    bool autosaveEnabled = true;
    float autosaveInterval = 5;  ///< Seconds.

    static void Describe(Schema<SaveSpawnRegistry>& schema);
    static void SaveNow();
    static void LoadNow();

    /// Null, with a warning, when `prefabs` has nothing at that index.
    Ref<GameObject> Spawn(int index, Vector3 position, Quaternion rotation);
    /// These answer null, silently, when their prefab is not set.
    Ref<GameObject> SpawnA(Vector3 position, Quaternion rotation) { return SpawnIfSet(prefabA, position, rotation); }
    Ref<GameObject> SpawnB(Vector3 position, Quaternion rotation) { return SpawnIfSet(prefabB, position, rotation); }
    Ref<GameObject> SpawnC(Vector3 position, Quaternion rotation) { return SpawnIfSet(prefabC, position, rotation); }
    Ref<GameObject> SpawnD(Vector3 position, Quaternion rotation) { return SpawnIfSet(prefabD, position, rotation); }

private:
    float autosaveTimer = 0;

    static Ref<GameObject> SpawnIfSet(Ref<GameObject> prefab, Vector3 position, Quaternion rotation);
    void Update() override;
};

}  // namespace cw
