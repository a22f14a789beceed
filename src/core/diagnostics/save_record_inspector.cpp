/*
 * Logs the saved "count" values of a scene's wheels and slots, shortly after the component starts.
 * Awake takes the entity from the same object, Start schedules InspectNow, and that hands the
 * entity's id to LogRecords, which walks the records saved for the current scene. The id changes
 * only the wording of a line, not which records are listed.
 */
#include "core/diagnostics/save_record_inspector.h"

#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// Seconds. Long enough for the scene to have been restored.
constexpr float InspectDelay = 0.2f;

// A case-sensitive substring match: "big_wheel_2" passes, "Wheel" does not.
bool IsWheel(const SpawnedObjectRecord& record)
{
    return record.prefabKey.find("wheel") != std::string::npos || record.prefabKey.find("slot") != std::string::npos;
}

}  // namespace

void SaveRecordInspector::Describe(Schema<SaveRecordInspector>& schema)
{
    schema.Field("entity", &SaveRecordInspector::entity);
    schema.Action("FindReferences", &SaveRecordInspector::FindReferences);
    schema.Action("InspectNow", &SaveRecordInspector::InspectNow);
    schema.Action("Inspect", &SaveRecordInspector::Inspect);
    schema.Action("LogRecords", &SaveRecordInspector::LogRecords);
}

void SaveRecordInspector::Awake()
{
    entity = GetComponent<SaveableEntity>();
}

void SaveRecordInspector::Start()
{
    Invoke(&SaveRecordInspector::InspectNow, InspectDelay);
}

void SaveRecordInspector::FindReferences()
{
    // Unlike Awake, keeps an entity that is already set.
    if (!entity)
        entity = GetComponent<SaveableEntity>();
}

void SaveRecordInspector::InspectNow()
{
    if (entity)
        LogRecords(entity->Id());
}

void SaveRecordInspector::Inspect()
{
    FindReferences();
    InspectNow();
}

void SaveRecordInspector::LogRecords(const std::string& id) const
{
    // Null when there is no save. That, or a save with no section for this scene, ends the method
    // without a log line.
    SaveData* data = SaveSystem::SaveExists() ? SaveSystem::CurrentData() : nullptr;
    const SceneSaveData* section = data ? data->GetScene(gameObject->SceneIndex()) : nullptr;
    if (!section)
        return;
    Log::Info("Scene {} has {} spawned records.", section->buildIndex, section->spawned.size());
    for (const SpawnedObjectRecord& record : section->spawned) {
        for (const MemberState& member : record.members) {
            // A record without a "count" member is still part of the total logged above, but gets
            // no line of its own.
            if (IsWheel(record) && member.memberName == "count")
                Log::Info("Saved slot count{}: {}", record.id == id ? "" : " of another wheel", member.value.Text());
        }
    }
}

}  // namespace cw
