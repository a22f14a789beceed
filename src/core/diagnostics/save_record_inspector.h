#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class SaveableEntity;

/// Put beside a SaveableEntity to log, just after it starts, the slot counts that its scene's save holds.
class SaveRecordInspector : public Behaviour {
public:
    Ref<SaveableEntity> entity;

    static void Describe(Schema<SaveRecordInspector>& schema);

    void FindReferences();
    /// Does nothing without an entity.
    void InspectNow();
    /// Looks for the entity first.
    void Inspect();
    /// Lists every saved wheel of the scene, and points out the one with this id. Reads no file.
    void LogRecords(const std::string& id) const;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace cw
