#include "core/save/save_data.h"

#include "platform/assets/json.h"

namespace cw {

void GlobalSaveSection::Describe(Schema<GlobalSaveSection>& schema)
{
    schema.Field("objects", &GlobalSaveSection::objects);
}

void SceneSaveData::Describe(Schema<SceneSaveData>& schema)
{
    schema.Field("buildIndex", &SceneSaveData::buildIndex);
    schema.Field("objects", &SceneSaveData::objects);
    schema.Field("spawned", &SceneSaveData::spawned);
}

void SceneSaveData::RebuildIndex()
{
    objectIndex.Rebuild(objects);
    spawnedIndex.Rebuild(spawned);
}

void SceneSaveData::EnsureIndex()
{
    objectIndex.Ensure(objects);
    spawnedIndex.Ensure(spawned);
}

SpawnedObjectRecord& SceneSaveData::GetOrCreateSpawned(const std::string& id, const std::string& prefabKey)
{
    if (SpawnedObjectRecord* record = GetSpawned(id))
        return *record;
    SpawnedObjectRecord& record = spawnedIndex.FindOrAppend(spawned, id);
    record.prefabKey = prefabKey;
    return record;
}

void SceneSaveData::RemoveObject(std::string id)
{
    RemoveObjectsIf([&](const std::string& other) { return other == id; });
}

void SceneSaveData::RemoveSpawned(std::string id)
{
    RemoveSpawnedIf([&](const std::string& other) { return other == id; });
}

void SaveData::Describe(Schema<SaveData>& schema)
{
    schema.Field("version", &SaveData::version);
    schema.Field("scenes", &SaveData::scenes);
    schema.Field("global", &SaveData::global);
}

std::optional<SaveData> SaveData::FromText(std::string_view text)
{
    try {
        const Node root = Json::Parse(text);
        if (!root.IsMap())
            return std::nullopt;
        SaveData data;
        ReadContext plain;
        Codec<SaveData>::Read(root, data, plain);
        data.RebuildIndex();
        return data;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string SaveData::ToText()
{
    return Json::ToJson(*this, Json::Style::Pretty);
}

void SaveData::RebuildIndex()
{
    sceneIndex.Rebuild(scenes);
    for (SceneSaveData& scene : scenes)
        scene.RebuildIndex();
}

}  // namespace cw
