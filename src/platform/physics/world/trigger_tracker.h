#pragma once

#include "platform/physics/world/broad_phase.h"
#include "platform/physics/world/physics_settings.h"

namespace cw {

/// Keeps each collider's `triggerPartners` and tells the handlers when they change.
class TriggerTracker {
public:
    TriggerTracker(const BroadPhase& broadPhase, const LayerMatrix& layers) : colliders(broadPhase), matrix(layers) {}

    /// Notes the overlaps that a collider has gained or lost.
    void Examine(const ColliderProxy& proxy);
    /// Acts on the notes. Handlers may change anything, so every collider is examined before the first one is called.
    void SendMessages();
    /// Ends the overlaps of a collider that is leaving the world.
    static void Release(ColliderProxy& proxy);

private:
    struct Change {
        Ref<Collider> first;
        Ref<Collider> second;
        bool entered;
    };

    bool SetOff(const ColliderProxy& first, const ColliderProxy& second) const;

    const BroadPhase& colliders;
    const LayerMatrix& matrix;
    std::vector<Ref<Collider>> found;
    std::vector<Change> changes;
};

}  // namespace cw
