#pragma once

#include "platform/scene/behaviour.h"

#include <unordered_set>

namespace cw {

/// Keeps itself and the listed objects, each with its whole hierarchy, across scene loads. That cannot be undone:
/// Unregister and Clear only forget.
class PersistentObjectRegistry : public Behaviour {
public:
    static void Describe(Schema<PersistentObjectRegistry>& schema);

    void KeepAll();
    void Keep(Ref<GameObject> object);
    void Register(Ref<GameObject> object);
    void Unregister(Ref<GameObject> object);
    std::vector<Ref<GameObject>> GetObjects() const { return objects; }
    void Clear();

private:
    std::vector<Ref<GameObject>> objects;
    std::unordered_set<ObjectId> kept;

    void Awake() override;
};

}  // namespace cw
