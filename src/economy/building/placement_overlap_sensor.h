#pragma once

#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace cw {

class PlacedObject;

/// Knows which placed pieces are inside the trigger on its object.
class PlacementOverlapSensor : public Behaviour, public ITriggerHandler {
public:
    LayerMask overlapMask = LayerMask::Everything;  ///< For Rescan only.
    bool logChanges = false;
    Event<bool> OccupancyChanged;  ///< True when it has become empty.

    static void Describe(Schema<PlacementOverlapSensor>& schema);

    /// A piece that was destroyed is in none of these.
    std::vector<Ref<PlacedObject>> Tracked() const;
    int Count() const { return static_cast<int>(Tracked().size()); }
    bool IsEmpty() const { return Count() == 0; }

    /// Looks at once, where trigger messages wait for the physics step. Neighbours that only touch it are not found.
    void Rescan();
    void Clear();
    void NotifyIfChanged();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { tracked.clear(); }
    std::vector<Ref<Collider>> FindOverlaps() const;
    /// Returns the piece that the collider belongs to, if any.
    Ref<PlacedObject> Track(const Collider& collider);

    std::vector<Ref<PlacedObject>> tracked;
    Ref<Collider> ownCollider;
    bool isEmptyFlag = true;  ///< What was last reported.
};

}  // namespace cw
