#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace cw {

class KeepClearZone;
class PlacedObject;

/// Knows which placed pieces are inside the trigger on its object, and whether anything else solid is.
class PlacementOverlapSensor : public Behaviour, public ITriggerHandler {
public:
    LayerMask overlapMask = LayerMask::Everything;  ///< For Rescan only.
    /// Solid things that are no piece but take the room all the same, as a post or a machine. Found by Rescan alone.
    LayerMask obstacleMask = LayerMask::Nothing;
    bool logChanges = false;
    Event<bool> OccupancyChanged;  ///< True when it has become empty.

    static void Describe(Schema<PlacementOverlapSensor>& schema);

    /// A piece that was destroyed is in none of these.
    std::vector<Ref<PlacedObject>> Tracked() const;
    int Count() const { return static_cast<int>(Tracked().size()); }
    bool IsEmpty() const { return Count() == 0 && !HasObstacle(); }
    /// Something solid other than a piece, or ground kept clear, was inside at the last Rescan.
    bool HasObstacle() const { return HasSolidObstacle() || !KeptClearReason().empty(); }
    /// Something solid other than a piece was inside at the last Rescan.
    bool HasSolidObstacle() const;
    /// Why the ground inside is kept clear, if any of it was at the last Rescan; otherwise empty.
    std::string KeptClearReason() const;

    /// Looks at once, where trigger messages wait for the physics step. Neighbours that only touch it are not found.
    void Rescan();
    void Clear();
    void NotifyIfChanged();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override
    {
        tracked.clear();
        obstacles.clear();
        keptClear.clear();
    }
    std::vector<Ref<Collider>> FindOverlaps(LayerMask layers, QueryTriggerInteraction triggers) const;
    /// Returns the piece that the collider belongs to, if any.
    Ref<PlacedObject> Track(const Collider& collider);

    std::vector<Ref<PlacedObject>> tracked;
    std::vector<Ref<Collider>> obstacles;
    std::vector<Ref<KeepClearZone>> keptClear;
    Ref<Collider> ownCollider;
    bool isEmptyFlag = true;  ///< What was last reported.
};

}  // namespace cw
