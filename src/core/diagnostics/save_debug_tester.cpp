/*
 * Reports in the log whether an object with a SaveableEntity and a SlotIncomeGenerator is ready to
 * be saved, and offers actions for trying it by hand. RunDiagnostics compares the number of fields
 * the entity has collected with the number of marked fields that SaveSystem finds now, and
 * ReportConclusion turns the two counts into advice. The test actions log the slot count beside a
 * save, a load or an added slot, so that the effect can be read from the log.
 */
#include "core/diagnostics/save_debug_tester.h"

#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/income/slot_income_generator.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// Seconds. Both leave time for a restore and its callbacks.
constexpr float ReportDelay = 0.5f;
constexpr float RecountDelay = 0.1f;

// The lines are views that are used before the call returns, so a temporary string from Format may
// be among them.
void Say(LogLevel level, std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines)
        Log::Write(level, line);
}

void ReportEntity(SaveableEntity& entity)
{
    Log::Info("-- Entity --");
    Log::Info("Id: {}", entity.Id());
    Log::Info("Prefab key: {}", SaveDebugTester::ReadPrefabKey(entity));
    Log::Info("Made from a record: {}", SaveDebugTester::ReadEntityFlag(entity));
    Log::Info("Collected fields: {}", entity.MemberCount());
    // This is the entity's own count from when it last collected, so zero can also mean that the
    // components came later.
    if (entity.MemberCount() > 0) {
        Log::Info("It will save {} fields.", entity.MemberCount());
        return;
    }
    Say(LogLevel::Warning,
        {"The entity has collected no fields. Check that:", "- the field is described with SaveFieldAttribute;",
         "- its class is registered;", "- its component is on this object or below it;",
         "- RefreshMembers follows any component added later."});
}

void ReportField(const MemberBinding& binding)
{
    const FieldInfo& field = *binding.field;
    // A field whose callback is named Rebuild gets the suffix " [then Rebuild]"; one without a
    // callback gets none.
    const std::string callback = binding.callbackMethod.empty() ? "" : Format(" [then {}]", binding.callbackMethod);
    Log::Info("{}.{} ({}){}", binding.component->Type().name, field.name, field.type->name(), callback);
    // Caught for each field, so that one whose value cannot be turned into text costs a warning
    // and the rest of the list still follows.
    try {
        Log::Info("  = {}", SaveSystem::ValueToText(*field.type, field.In(*binding.component)));
    } catch (const std::exception& error) {
        Log::Warning("  cannot be read: {}", error.what());
    }
}

}  // namespace

void SaveDebugTester::Describe(Schema<SaveDebugTester>& schema)
{
    schema.Field("runOnStart", &SaveDebugTester::runOnStart);
    schema.Action("RunDiagnostics", &SaveDebugTester::RunDiagnostics);
    schema.Action("TestSave", &SaveDebugTester::TestSave);
    schema.Action("TestLoad", &SaveDebugTester::TestLoad);
    schema.Action("TestAddSlot", &SaveDebugTester::TestAddSlot);
    schema.Action("TestRefreshMembers", &SaveDebugTester::TestRefreshMembers);
    schema.Action("LogSlotCount", &SaveDebugTester::LogSlotCount);
}

// A missing entity and an entity without a key both give empty text, so the caller cannot tell
// them apart.
std::string SaveDebugTester::ReadPrefabKey(Ref<SaveableEntity> entity)
{
    return entity ? entity->PrefabKey() : "";
}

// Takes any kind of object; one that is not a SaveableEntity gives false.
bool SaveDebugTester::ReadEntityFlag(Ref<Object> object)
{
    const Ref<SaveableEntity> entity = object.As<SaveableEntity>();
    return entity && entity->IsSpawned();
}

void SaveDebugTester::Start()
{
    if (runOnStart)
        Invoke(&SaveDebugTester::RunDiagnostics, ReportDelay);
}

void SaveDebugTester::RunDiagnostics()
{
    Log::Info("== Save report for {} ==", Name());
    const Ref<SaveableEntity> entity = GetComponent<SaveableEntity>();
    // Everything below goes through the entity, so the report ends here without one, and no
    // conclusion is drawn.
    if (!entity) {
        Log::Error("{} has no SaveableEntity.", Name());
        return;
    }
    ReportEntity(*entity);

    // The report is meant for wheels. Without one it stops before the field list and the
    // conclusion, even if the entity itself is in order.
    if (!GetComponent<SlotIncomeGenerator>()) {
        Log::Error("{} has no SlotIncomeGenerator.", Name());
        return;
    }
    Log::Info("-- Wheel --");
    LogSlotCount();
    Log::Info("A save file exists: {}", SaveSystem::SaveExists());
    Log::Info("Registered: {}", SaveSystem::IsRegistered(entity->Id()));

    // The two counts come from different places: this one from the entity, as it last collected,
    // the next from a new search of the object. A difference shows that the entity is behind.
    const int memberCount = entity->MemberCount();
    const int markedCount = ListMarkedFields();
    // With 4 marked and 0 collected this logs the error, and with 4 and 4 it confirms the match.
    // With 4 and 3 neither line appears, and the totals already logged show the difference.
    if (markedCount > 0 && memberCount == 0) {
        Say(LogLevel::Error, {Format("{} fields are marked, but the entity collected none.", markedCount),
                              "It collects when it wakes,", "so their components were probably added after that."});
    } else if (markedCount > 0 && markedCount == memberCount) {
        Log::Info("The entity has collected every marked field.");
    }
    Log::Info("== End of report ==");
    ReportConclusion(entity, memberCount, markedCount);
}

// Logs the marked fields with their values and returns how many there are. It asks SaveSystem and
// not the entity, so it also finds fields that the entity has not collected.
int SaveDebugTester::ListMarkedFields() const
{
    Log::Info("-- Marked fields --");
    const std::vector<MemberBinding> bindings = SaveSystem::CollectBindings(*gameObject);
    std::ranges::for_each(bindings, ReportField);
    Log::Info("Marked fields: {}", bindings.size());
    return static_cast<int>(bindings.size());
}

// The first obstacle found decides, in this order: no marked fields, none collected, no save file,
// no prefab key. With 3 marked and 0 collected, a missing file or key is not mentioned until a
// later report.
void SaveDebugTester::ReportConclusion(Ref<SaveableEntity> entity, int memberCount, int markedCount)
{
    Log::Info("== Conclusion ==");
    if (markedCount == 0) {
        Say(LogLevel::Warning, {"No field is marked for saving.", "Only the pose will come back.",
                                "Describe the fields to keep with SaveFieldAttribute."});
    } else if (memberCount == 0) {
        Say(LogLevel::Warning, {"Fields are marked, but not collected.", "They will not be saved. To put that right:",
                                "1. Run TestRefreshMembers.", "2. Run this report again."});
    } else if (!SaveSystem::SaveExists()) {
        Say(LogLevel::Warning, {"The fields are collected, but there is no save file yet.",
                                "To make one:", "1. Run TestSave.", "2. Run this report again."});
    } else if (ReadPrefabKey(entity).empty()) {
        Say(LogLevel::Error,
            {"The entity has no prefab key.", "It is left out of the save and cannot be made again.",
             "1. Set prefabKey in its prefab.", "2. List the prefab under that key in the prefab registry."});
    } else {
        Say(LogLevel::Info, {"The object is ready to be saved. To see it work:", "1. Run TestAddSlot.",
                             "2. Run TestSave.", "3. Note the slot count.", "4. Run TestAddSlot again.",
                             "5. Run TestLoad.", "The count goes back to the one noted."});
    }
}

void SaveDebugTester::TestSave()
{
    Log::Info("== Test save ==");
    LogSlotCount();
    // Saves the active scene, not this object alone; TestLoad likewise loads the scene.
    SaveSystem::SaveActiveScene();
    Log::Info("Saved.");
}

void SaveDebugTester::TestLoad()
{
    Log::Info("== Test load ==");
    // Gives the count to compare with the one logged RecountDelay after the load.
    LogSlotCount();
    SaveSystem::LoadActiveScene();
    Log::Info("Loaded.");
    Invoke(&SaveDebugTester::LogSlotCount, RecountDelay);
}

void SaveDebugTester::TestAddSlot()
{
    // Without a wheel nothing is added, and LogSlotCount stays silent too.
    if (const Ref<SlotIncomeGenerator> wheel = GetComponent<SlotIncomeGenerator>())
        wheel->AddSlot();
    LogSlotCount();
}

void SaveDebugTester::TestRefreshMembers()
{
    if (const Ref<SaveableEntity> entity = GetComponent<SaveableEntity>()) {
        // Brings in components that were added after the entity woke, which is the remedy the
        // conclusion names for fields that are marked but not collected.
        entity->RefreshMembers();
        Log::Info("The fields were collected again.");
        Log::Info("Collected fields: {}", entity->MemberCount());
    }
}

void SaveDebugTester::LogSlotCount()
{
    if (const Ref<SlotIncomeGenerator> wheel = GetComponent<SlotIncomeGenerator>())
        Log::Info("Filled slots: {}", wheel->FilledSlots());
}

}  // namespace cw
