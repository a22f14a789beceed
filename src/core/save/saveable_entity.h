#pragma once

#include "core/save/save_records.h"
#include "core/save/saveable_behaviour.h"

#include <optional>

namespace cw {

/// Saves an object that was made at run time from a prefab: its pose and the marked fields on it and below it. Loading
/// the scene makes it again. It goes on the prefab's root, with an empty id.
class SaveableEntity : public SaveableBehaviour {
public:
    bool saveTransform = true;
    bool saveActive = true;

    static void Describe(Schema<SaveableEntity>& schema);
    static bool IsIdInUse(const std::string& id);
    static void ClearClaimedIds();

    /// The prefab's key in the PrefabRegistry. Without one the object is not saved.
    const std::string& PrefabKey() const { return prefabKey; }
    void SetPrefabKey(std::string key) { prefabKey = std::move(key); }
    /// Whether it was made again from a record, or given its id by hand.
    bool IsSpawned() const { return spawned; }
    bool HasId() const { return idAssigned; }

    /// Keeps its id unless that is empty or another entity has it, as after copying a live object.
    void EnsureId();
    std::string GenerateId() const;
    /// Takes the id and the record's pose now, and the record's fields at Start.
    void InitFromSpawn(std::string newId, std::optional<SpawnedObjectRecord> record);
    void SetId(std::string newId) { InitFromSpawn(std::move(newId), std::nullopt); }
    /// No record moves the object after this.
    void SetPose(Vector3 position, Quaternion rotation, Vector3 scale);
    void ApplyPending();

    /// Removes the object from the game and, at the next save, from the file.
    void UnregisterAndDestroy();

    bool IsGlobal() const override { return false; }
    void Save(SaveData& data) override;
    void Load(SaveData& data) override;
    void OnRegistered() override { registered = true; }
    void OnUnregistered() override { registered = false; }

private:
    std::string prefabKey;
    std::optional<SpawnedObjectRecord> pendingRecord;
    std::size_t recordHint = 0;  ///< Where its record was in its scene's list when it last saved.
    bool spawned = false;
    bool idAssigned = false;
    bool registered = false;
    bool autoLoadDone = false;
    bool transformApplied = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    std::vector<MemberBinding> CollectMembers() const override;
    void ApplyTransform(const SpawnedObjectRecord& record);
    void ApplyMembers(ObjectRecord record);
};

}  // namespace cw
