#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/world/trigger_tracker.h"
#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"

namespace cw {

class BodySimulation;

/// The service behind the physics folder's components and queries. A step costs in proportion to what has moved.
class PhysicsWorld final : public Service<PhysicsWorld> {
public:
    Vector3 gravity = PhysicsSettings::EarthGravity;
    LayerMatrix layers;
    SimulationMode mode = SimulationMode::FixedUpdate;

    PhysicsWorld();
    ~PhysicsWorld();

    /// The colliders as they are now.
    const BroadPhase& Colliders()
    {
        if (!stale.empty())
            RefreshStale();
        return broadPhase;
    }
    BodySimulation& Bodies() { return *bodies; }
    void Step(float seconds);
    /// Wakes whatever touches the colliders of a kinematic body that is about to move.
    void WakeBodiesOn(const Rigidbody& carrier) const;

    // For the proxies.
    void MarkStale(const Ref<Collider>& collider) { stale.push_back(collider); }
    void Place(ColliderProxy& proxy, const geometry::Aabb& before);
    void Remove(ColliderProxy& proxy);

private:
    void RefreshStale();
    void WakeBodiesNearMoves();
    /// With a `mover`, only those that it can push.
    void WakeBodiesNear(const geometry::Aabb& region, const ColliderProxy* mover = nullptr) const;
    void ExamineMoves();
    void BeforeUpdate();

    BroadPhase broadPhase;
    TriggerTracker triggers{broadPhase, layers};
    std::unique_ptr<BodySimulation> bodies;
    std::vector<Ref<Collider>> stale;
    std::vector<Ref<Collider>> moved;  ///< Or added or changed, since the last step.
    LoopSystem frameStart;
    LoopSystem fixedStep;
    LoopSystem beforeUpdate;
};

}  // namespace cw
