#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Lets a player who carries something choose a spot on this object's collider. Looking away ends it.
class LookPlacementMarker : public Behaviour {
public:
    Ref<GameObject> marker;
    Ref<GameObject> placePrefab;

    static void Describe(Schema<LookPlacementMarker>& schema);
    bool IsPlacing() const { return placing; }

    /// With empty hands the marker waits until they are full.
    void BeginPlacement();
    /// Ends it, and parks the marker out of sight.
    void Hide();
    /// Spawns the prefab at the marker and ends it. Does nothing unless placing.
    void Place();

private:
    void Update() override { FollowLook(); }
    void FollowLook();

    bool placing = false;
};

}  // namespace cw
