#pragma once

#include "platform/physics/world/physics_settings.h"

#include <btBulletDynamicsCommon.h>

namespace cw {

/// Bullet's rigid-body world, set up to repeat bit for bit and to follow our layers and materials.
///
/// An object's user index is its layer; a dynamic one's user pointer is its Rigidbody.
class ContactSolver {
public:
    explicit ContactSolver(const LayerMatrix& layers);

    /// Throws when there is no room for another.
    void Add(btRigidBody& body);
    void Remove(btRigidBody& body) { world.removeRigidBody(&body); }
    void Step(double seconds) { world.stepSimulation(seconds, 0); }

private:
    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration* configuration, const LayerMatrix& matrix)
            : btCollisionDispatcher(configuration), layers(matrix)
        {}
        bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;
        bool needsResponse(const btCollisionObject* first, const btCollisionObject* second) override;

    private:
        const LayerMatrix& layers;
    };

    class World final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    private:
        /// Obstacles are given their velocities outright, so none is to be derived from their poses.
        void saveKinematicState(btScalar) override {}
        void solveConstraints(btContactSolverInfo& info) override;
    };

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    bt32BitAxisSweep3 pairs;  ///< Unlike Bullet's tree, it finds pairs in an order that addresses do not affect.
    btSequentialImpulseConstraintSolver impulses;
    World world;
};

}  // namespace cw
