#pragma once

#include "core/save/list_index.h"
#include "core/save/save_records.h"

#include <string_view>

// Lookups answer null when there is no such entry. What they return is valid until its list next changes.

namespace cw {

/// The records that belong to no scene.
class GlobalSaveSection {
public:
    std::vector<ObjectRecord> objects;

    static void Describe(Schema<GlobalSaveSection>& schema);

    void RebuildIndex() { objectIndex.Rebuild(objects); }
    void EnsureIndex() { objectIndex.Ensure(objects); }
    ObjectRecord* GetObject(const std::string& id) { return objectIndex.Find(objects, id); }
    ObjectRecord& GetOrCreateObject(const std::string& id) { return objectIndex.FindOrAppend(objects, id); }

private:
    /// Of two records with one id, the first is the one saved and restored.
    ListIndex<ObjectRecord, &ObjectRecord::id, Repeats::FirstWins> objectIndex;
};

/// The records of one scene.
class SceneSaveData {
public:
    using IdFilter = std::function<bool(const std::string& id)>;

    int buildIndex = 0;
    std::vector<ObjectRecord> objects;
    std::vector<SpawnedObjectRecord> spawned;

    static void Describe(Schema<SceneSaveData>& schema);

    void RebuildIndex();
    void EnsureIndex();

    ObjectRecord* GetObject(const std::string& id) { return objectIndex.Find(objects, id); }
    SpawnedObjectRecord* GetSpawned(const std::string& id) { return spawnedIndex.Find(spawned, id); }
    ObjectRecord& GetOrCreateObject(const std::string& id) { return objectIndex.FindOrAppend(objects, id); }
    /// An existing record keeps its prefab key. With a hint, see ListIndex::FindOrAppend.
    SpawnedObjectRecord& GetOrCreateSpawned(const std::string& id, const std::string& prefabKey);
    SpawnedObjectRecord& GetOrCreateSpawned(const std::string& id, const std::string& prefabKey, std::size_t& hint);

    /// These remove every record with the id.
    void RemoveObject(std::string id);
    void RemoveSpawned(std::string id);
    void RemoveObjectsIf(const IdFilter& shouldRemove) { objectIndex.RemoveIf(objects, shouldRemove); }
    void RemoveSpawnedIf(const IdFilter& shouldRemove) { spawnedIndex.RemoveIf(spawned, shouldRemove); }

private:
    ListIndex<ObjectRecord, &ObjectRecord::id> objectIndex;
    ListIndex<SpawnedObjectRecord, &SpawnedObjectRecord::id> spawnedIndex;
};

/// All that the save file holds.
class SaveData {
public:
    static constexpr int CurrentVersion = 2;

    int version = 1;  ///< Raised to the current one when the file is first read back.
    std::vector<SceneSaveData> scenes;
    GlobalSaveSection global;
    /// The commit that wrote the file, which the preferences beside it must match; 0 in files from before commits.
    long long generation = 0;
    /// Not in the file: how many captures of a scene were made, which each entity that one saves notes in its record.
    std::uint64_t captures = 0;

    static void Describe(Schema<SaveData>& schema);

    /// Nothing when the text is no save file, or a damaged one: it fails its digest, or, in a file from before
    /// digests, holds a record with no id, an id twice, or a member without a name. Safe for untrusted text.
    static std::optional<SaveData> FromText(std::string_view text);
    /// Why the latest text that FromText refused on this thread was refused.
    static std::string LastComplaint();
    /// With a digest of the rest.
    std::string ToText();
    /// Whether there is nothing at all in it.
    bool IsEmpty() const;

    void RebuildIndex();
    void EnsureIndex() { sceneIndex.Ensure(scenes); }
    SceneSaveData* GetScene(int buildIndex) { return sceneIndex.Find(scenes, buildIndex); }
    SceneSaveData& GetOrCreateScene(int buildIndex) { return sceneIndex.FindOrAppend(scenes, buildIndex); }

private:
    ListIndex<SceneSaveData, &SceneSaveData::buildIndex> sceneIndex;
    /// Written last. Empty in files from before it, and while the text is being made.
    std::string digest;
};

}  // namespace cw
