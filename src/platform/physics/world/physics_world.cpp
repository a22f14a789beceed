/*
 * Runs the physics step and decides which sleeping bodies a change must wake. Proxies report
 * themselves stale and are refreshed in a batch, which places them in the broad phase and lists
 * them as moved. A step refreshes, wakes bodies near the moves, simulates, refreshes again, and
 * only then examines the moved colliders for trigger overlaps and sends the messages. The moved
 * list and the bounds kept with it span the time from one step to the next.
 */
#include "platform/physics/world/physics_world.h"

#include "platform/assets/resources.h"
#include "platform/physics/dynamics/body_simulation.h"
#include "platform/physics/dynamics/dynamic_body.h"

namespace cw {

PhysicsWorld::PhysicsWorld()
    : bodies(std::make_unique<BodySimulation>(*this)),
      // Fixed steps must meet bodies where they really are, not where the last frame showed them.
      frameStart(Phase::Input, [this] { bodies->ShowBetweenSteps(1); }),
      fixedStep(Phase::Physics,
                [this] {
                    if (mode == SimulationMode::FixedUpdate)
                        Step(Time::FixedDeltaTime);
                }),
      beforeUpdate(Phase::BeforeUpdate, [this] { BeforeUpdate(); })
{
    // Without the resource the default gravity stays and all layers meet.
    if (const Ref<PhysicsSettings> settings = Resources::Load<PhysicsSettings>("physics")) {
        gravity = settings->gravity;
        for (const PhysicsSettings::Exemption& exemption : settings->exemptions)
            layers.Apply(exemption);
    }
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::BeforeUpdate()
{
    // In any other mode nothing happens here, and stepping is left to whoever calls Step.
    if (mode == SimulationMode::Update) {
        Step(Time::DeltaTime());
    } else if (mode == SimulationMode::FixedUpdate) {
        const auto sinceStep = static_cast<float>(Time::PreciseNow() - Time::FixedNow());
        bodies->ShowBetweenSteps(Mathf::Progress(sinceStep, Time::FixedDeltaTime));
    }
}

void PhysicsWorld::Step(float seconds)
{
    // Written this way round, the test turns away NaN as well as zero and negative times.
    if (!(seconds > 0))
        return;
    RefreshStale();
    if (bodies->HasDynamicBodies())
        WakeBodiesNearMoves();
    bodies->Step(seconds);
    // The first refresh lets the simulation see what was changed since the last step; this one
    // takes in what the simulation itself has marked stale, so that triggers are tested against
    // the new poses.
    RefreshStale();
    ExamineMoves();
    triggers.SendMessages();
}

void PhysicsWorld::RefreshStale()
{
    // A disabled collider can be dropped from the list, since Join queues it again.
    for (const Ref<Collider>& collider : stale) {
        if (collider && collider->IsActiveAndEnabled())
            ColliderProxy::Of(*collider).Refresh();
    }
    stale.clear();
    broadPhase.Rebalance();
}

void PhysicsWorld::Place(ColliderProxy& proxy, const geometry::Aabb& before)
{
    // Only the first placement since the step records the old bounds: a collider that goes from A
    // to B to C keeps A. One that is new to the tree has no earlier place, so its present bounds
    // serve.
    if (!std::exchange(proxy.movedSinceStep, true)) {
        proxy.boundsAtLastStep = proxy.leaf ? before : proxy.bounds;
        moved.emplace_back(proxy.collider);
    }
    broadPhase.Place(proxy, before);
}

void PhysicsWorld::Remove(ColliderProxy& proxy)
{
    // Read before the removal, which takes the proxy out of the tree.
    const bool supportedBodies = proxy.leaf && !proxy.trigger;
    broadPhase.Remove(proxy);
    // Sleeping bodies rest where the collider stood at the last step, which may not be where it is
    // now.
    if (supportedBodies)
        WakeBodiesNear(proxy.movedSinceStep ? proxy.boundsAtLastStep : proxy.bounds);
    TriggerTracker::Release(proxy);
}

void PhysicsWorld::WakeBodiesNearMoves()
{
    for (const Ref<Collider>& collider : moved) {
        const ColliderProxy* proxy = collider ? &ColliderProxy::Of(*collider) : nullptr;
        // The solver wakes what a dynamic body touches, and lets a heap fall asleep together.
        if (!proxy || !proxy->leaf || proxy->Dynamic())
            continue;
        // A change of layer or trigger flag can take the support from under a body that it now passes through.
        const ColliderProxy* mover = proxy->revision == proxy->revisionAtLastStep ? proxy : nullptr;
        // The old place is searched for bodies that have lost their support, the new one for
        // bodies that are now being touched.
        WakeBodiesNear(proxy->boundsAtLastStep, mover);
        WakeBodiesNear(proxy->bounds, mover);
    }
}

void PhysicsWorld::WakeBodiesOn(const Rigidbody& carrier) const
{
    for (const Ref<Collider>& collider : carrier.colliders) {
        if (collider && ColliderProxy::Of(*collider).leaf)
            WakeBodiesNear(ColliderProxy::Of(*collider).bounds);
    }
}

void PhysicsWorld::WakeBodiesNear(const geometry::Aabb& region, const ColliderProxy* mover) const
{
    constexpr double contactReach = 0.02;
    // A trigger holds nothing up and pushes nothing. One whose revision has changed arrives here
    // without a mover, since it may have been solid before.
    if (mover && mover->trigger)
        return;
    broadPhase.ForEachIn(region.Grown(contactReach), BroadPhase::Bodies, [&](const ColliderProxy& proxy) {
        if (DynamicBody* body = proxy.Dynamic(); body && (!mover || layers.Meet(mover->layer, body->Layer())))
            body->WakeUp();
        return true;
    });
}

void PhysicsWorld::ExamineMoves()
{
    for (const Ref<Collider>& collider : moved) {
        if (!collider)
            continue;
        ColliderProxy& proxy = ColliderProxy::Of(*collider);
        proxy.movedSinceStep = false;
        proxy.revisionAtLastStep = proxy.revision;
        // With no triggers about there is nothing to enter, but a collider that still has partners
        // must be examined so that those overlaps can end.
        if (collider->IsActiveAndEnabled() && (broadPhase.HasTriggers() || !proxy.triggerPartners.empty()))
            triggers.Examine(proxy);
    }
    moved.clear();
}

}  // namespace cw
