#pragma once

#include "core/save/member_binding.h"
#include "core/save/saveable.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// What the two saveable components share: an id, and the marked fields that they keep.
class SaveableBehaviour : public Behaviour, public ISaveable {
public:
    /// Reads the file and restores itself when it starts. Turn it off where an AutoSaveController restores the scene.
    bool autoLoad = true;

    static void Describe(Schema<SaveableBehaviour>& schema);

    const std::string& Id() const override { return id; }
    int SceneIndex() const override { return gameObject->SceneIndex(); }

    /// Saves the whole scene that this object is in.
    void SaveNow();
    /// Reads the file again and restores this object alone.
    void LoadNow();

    /// The fields are collected once; components added later are saved only after this.
    void RefreshMembers();
    int MemberCount() { return static_cast<int>(Members().size()); }

protected:
    std::string id;

    /// Eight random hexadecimal digits, for making ids.
    static std::string RandomSuffix();

    const std::vector<MemberBinding>& Members();
    virtual std::vector<MemberBinding> CollectMembers() const = 0;

    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<MemberBinding> members;
    bool membersCollected = false;
};

}  // namespace cw
