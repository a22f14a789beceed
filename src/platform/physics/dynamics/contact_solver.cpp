/*
 * Configures Bullet's world and overrides its rules for which pairs collide, how they bounce and
 * how fast they are pushed apart. Layers are read from the user indices and the depenetration
 * limit through the user pointers, so both must be set on an object before it takes part in a
 * step.
 */
#include "platform/physics/dynamics/contact_solver.h"

#include "platform/physics/rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

namespace cw {
namespace {

constexpr int MaxObjects = 16000;
/// Metres from the origin. Objects farther out still collide, only less efficiently.
constexpr double WorldReach = 10000;

// Bullet allocates these pools up front; pairs beyond them come from the heap.
btDefaultCollisionConstructionInfo SmallPools()
{
    constexpr int pooledPairs = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pooledPairs;
    return info;
}

bool OnContactAdded(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int,
                    const btCollisionObjectWrapper* second, int part, int triangle)
{
    // The livelier surface decides: 0.8 against 0 bounces with 0.8, where Bullet's product would
    // give 0.
    contact.m_combinedRestitution =
        std::max(first->getCollisionObject()->getRestitution(), second->getCollisionObject()->getRestitution());
    // Corrects normals at edges shared by triangles, on which a sliding body would otherwise
    // catch.
    if (second->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(contact, second, first, part, triangle);
    return true;
}

double MaxDepenetrationVelocity(const btCollisionObject* object)
{
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    // Obstacles have no user pointer. Infinity leaves the limit to the other object of the pair.
    return body ? std::max(body->maxDepenetrationVelocity, 0.0f) : Mathf::Infinity;
}

}  // namespace

ContactSolver::ContactSolver(const LayerMatrix& layers)
    : configuration(SmallPools()),
      dispatcher(&configuration, layers),
      pairs({-WorldReach, -WorldReach, -WorldReach}, {WorldReach, WorldReach, WorldReach}, MaxObjects + 1, nullptr,
            true),
      world(&dispatcher, &pairs, &impulses, &configuration)
{
    // This hook is global to Bullet, and is called only for pairs in which an object has the
    // custom material flag.
    gContactAddedCallback = OnContactAdded;
    // Obstacles are kept asleep, and with this off Bullet would not refresh the bounds of sleeping
    // objects.
    world.setForceUpdateAllAabbs(true);
    world.setGravity({0, 0, 0});
    world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Impacts slower than 1 m/s do not bounce, which lets bodies settle.
    world.getSolverInfo().m_restitutionVelocityThreshold = 1;
}

void ContactSolver::Add(btRigidBody& body)
{
    // Obstacles count towards the limit too.
    if (world.getNumCollisionObjects() >= MaxObjects)
        throw std::length_error("Too many rigid bodies");
    world.addRigidBody(&body);
}

bool ContactSolver::Dispatcher::needsCollision(const btCollisionObject* first, const btCollisionObject* second)
{
    // Testing the response here as well spares the search for contacts between layers that do not
    // meet.
    return needsResponse(first, second) && btCollisionDispatcher::needsCollision(first, second);
}

bool ContactSolver::Dispatcher::needsResponse(const btCollisionObject* first, const btCollisionObject* second)
{
    return layers.Meet(first->getUserIndex(), second->getUserIndex()) &&
           btCollisionDispatcher::needsResponse(first, second);
}

void ContactSolver::World::solveConstraints(btContactSolverInfo& info)
{
    // Each step undoes a fixed share of a contact's depth, so capping the depth caps the speed.
    for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
        btPersistentManifold& pair = *getDispatcher()->getManifoldByIndexInternal(i);
        const double speed =
            std::min(MaxDepenetrationVelocity(pair.getBody0()), MaxDepenetrationVelocity(pair.getBody1()));
        // At 10 m/s, a step of 0.02 s and a share of 0.2, the cap is 1 m: a contact 1.5 m deep is
        // treated as 1 m, of which 0.2 m is undone in the step. Distances are negative in overlap,
        // and an infinite speed changes nothing.
        const double deepest = speed * info.m_timeStep / info.m_erp2;
        for (int k = 0; k < pair.getNumContacts(); ++k)
            pair.getContactPoint(k).setDistance(std::max(pair.getContactPoint(k).getDistance(), -deepest));
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace cw
