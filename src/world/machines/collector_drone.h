#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class UpgradeDefinition;
class WanderingCreature;

enum class DroneState {
    HoverToPoint = 0,
    FlyToCreature = 1,
    Descend = 2,
    PickUp = 3,
    FlyHome = 4,
    Land = 5,
    Delivered = 6,
};

/// Flies out from where it starts, fetches one critter, and waits there until it is relaunched. It finds the ground by
/// rays from above, so it must have no collider that they see. Distances are in metres, speeds in metres per second.
/// A critter on board is saved, and comes back delivered.
class CollectorDrone : public Behaviour {
public:
    DroneState state = DroneState::HoverToPoint;
    bool carrying = false;  ///< Saved.
    Ref<Transform> body;    ///< What flies; its own transform when not set.
    Ref<GameObject> carriedVisual;
    Ref<GameObject> deliveredVisual;
    float hoverHeight = 15;
    float flySpeed = 10;
    float descendSpeed = 5;  ///< Of climbs too.
    float turnSpeed = 5;
    Ref<UpgradeDefinition> upgrade;
    /// Measured from the top of the critter, which the ray hits: the two together must be less than `verticalReach`.
    float pickupHeight = 2;
    float horizontalReach = 3;
    float verticalReach = 1.5f;
    float homeReach = 1;
    float retryDelay = 0.5f;  ///< Seconds between searches.

    static void Describe(Schema<CollectorDrone>& schema);

    bool IsDelivered() const { return carrying && state == DroneState::Delivered; }
    bool IsReturning() const { return state == DroneState::FlyHome || state == DroneState::Land; }
    /// Gives up its catch and sets out again. Does nothing while it is in the air.
    void Relaunch();
    /// Waits at home with the critter that is on board, if there is one. A restore does this.
    void ComeHomeWithCatch();
    void ApplyUpgrade();
    void RefreshUpgrade();

private:
    void Start() override;
    void Update() override;
    void OnUpgraded(const std::string& upgradeId);

    void RunState();
    void HoverToPoint();
    void FlyToCreature();
    void Descend();
    void PickUp();
    void FlyHome();
    void Land();
    void TurnAlongFlight();

    /// Claims a random free critter. A claim is never released.
    void ChooseTarget();
    static bool IsValidTarget(const Ref<WanderingCreature>& creature);
    void HeadFor(Vector3 point, DroneState next);
    void ClimbAbove(Vector3 point);
    void Move(float speed);
    bool HasArrived() const;
    float HorizontalDistanceTo(Vector3 point) const;

    float effectiveFlySpeed = 0;
    float effectiveDescendSpeed = 0;
    Vector3 startPosition;
    Vector3 targetPoint;
    Ref<WanderingCreature> target;
    float retryTimer = 0;
    Vector3 lastPosition;
};

}  // namespace cw
