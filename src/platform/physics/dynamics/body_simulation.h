#pragma once

#include "platform/physics/rigidbody.h"

#include <map>

namespace cw {

class ColliderProxy;
class ContactSolver;
class PhysicsWorld;

/// Moves the rigid bodies. The solver is shown only the colliders within reach of a body that is awake, so scenery and
/// crowds elsewhere cost it nothing, and it does not run at all while every body sleeps.
class BodySimulation {
public:
    explicit BodySimulation(PhysicsWorld& physicsWorld);
    ~BodySimulation();

    void Add(DynamicBody& body) { bodies.push_back(&body); }
    void Remove(DynamicBody& body) { std::erase(bodies, &body); }
    bool HasDynamicBodies() const { return !bodies.empty(); }
    /// Call it before giving the body a goal.
    void AddKinematicMove(Rigidbody& body);
    ContactSolver& Solver();

    void Step(float seconds);
    /// Poses the interpolated bodies at that fraction of the last step.
    void ShowBetweenSteps(float fraction);

private:
    struct Obstacle;

    void BeginKinematicMoves(float seconds);
    void EndKinematicMoves();
    void GatherActiveBodies(float seconds);
    void Enlist(DynamicBody& body);
    void ShowToSolver(const ColliderProxy& proxy);

    PhysicsWorld& world;
    std::unique_ptr<ContactSolver> solver;  ///< Made for the first dynamic body.
    std::vector<DynamicBody*> bodies;
    std::vector<DynamicBody*> active;  ///< This step's waking bodies and the sleepers they might knock into.
    std::map<ObjectId, std::unique_ptr<Obstacle>> obstacles;
    std::vector<Ref<Rigidbody>> moving;
    std::vector<Ref<Rigidbody>> movedLastStep;
    std::uint64_t step = 0;
};

}  // namespace cw
