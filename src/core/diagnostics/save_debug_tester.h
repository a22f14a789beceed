#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class SaveableEntity;

/// Put on a critter wheel to find out from the log why it does or does not survive a save. Only the Test operations
/// change anything.
class SaveDebugTester : public Behaviour {
public:
    bool runOnStart = true;

    static void Describe(Schema<SaveDebugTester>& schema);
    /// Empty without an entity.
    static std::string ReadPrefabKey(Ref<SaveableEntity> entity);
    /// Whether the object is an entity that was made again from a record.
    static bool ReadEntityFlag(Ref<Object> object);

    void RunDiagnostics();
    /// `memberCount` is what the entity collected; `markedCount` is what there is to collect.
    static void ReportConclusion(Ref<SaveableEntity> entity, int memberCount, int markedCount);

    void TestSave();
    void TestLoad();
    void TestAddSlot();
    void TestRefreshMembers();
    void LogSlotCount();

private:
    void Start() override;
    /// Logs each marked field on this object and below it, and counts them.
    int ListMarkedFields() const;
};

}  // namespace cw
