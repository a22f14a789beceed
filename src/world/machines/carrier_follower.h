#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class NavMeshAgent;

/// Follows the player about with a few critters on its back.
class CarrierFollower : public Behaviour {
public:
    std::vector<Ref<GameObject>> itemVisuals;  ///< One for each place.
    float stopDistance = 3;                    ///< Metres from the player's eyes.
    Ref<NavMeshAgent> agent;
    float sampleRadius = 20;   ///< Metres within which it looks for ground to walk on.
    float enableDelay = 0.1f;  ///< Seconds.

    static void Describe(Schema<CarrierFollower>& schema);

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(itemVisuals.size()); }
    bool IsFull() const { return count >= Capacity(); }
    bool IsEmpty() const { return count <= 0; }
    /// Partly loaded: false when it is full.
    bool HasItems() const { return !IsEmpty() && !IsFull(); }

    /// These two only warn when there is no room, or nothing to take.
    void AddItem();
    void RemoveItem();
    void RefreshVisuals();
    /// Puts it on the nearest walkable ground, over the next few frames.
    void StartFollowing();

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void StartUp();
    void FollowPlayer(Vector3 eye);
    Routine CarrierPlaceOnNavMeshRoutine();
    void FinishPlacing();

    int count = 0;  ///< Saved.
    bool placed = false;
    bool placing = false;
};

}  // namespace cw
