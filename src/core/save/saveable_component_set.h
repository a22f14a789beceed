#pragma once

#include "core/save/saveable_behaviour.h"

namespace cw {

struct ObjectRecord;

/// Saves the marked fields of an object that is part of a scene: its own, its descendants', and those of ancestors
/// that have no saveable of their own. Give it a unique `id` in content, or it never finds its record again.
class SaveableComponentSet : public SaveableBehaviour {
public:
    bool isGlobal = false;
    bool logEnabled = false;

    static void Describe(Schema<SaveableComponentSet>& schema);
    /// Null before the save file has been read.
    static SaveData* GetCurrentData();

    void EnsureId();
    std::string GenerateId() const;
    ObjectRecord& GetOrCreateGlobalRecord(SaveData& data) const;

    bool IsGlobal() const override { return isGlobal; }
    void Save(SaveData& data) override;
    void Load(SaveData& data) override;
    void OnRegistered() override { Trace("registered"); }
    void OnUnregistered() override { Trace("unregistered"); }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    std::vector<MemberBinding> CollectMembers() const override;
    const ObjectRecord* FindRecord(SaveData& data) const;
    void Trace(std::string_view what) const;
};

}  // namespace cw
