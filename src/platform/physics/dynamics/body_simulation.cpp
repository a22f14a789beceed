/*
 * Advances the rigid bodies by one step and keeps the solver stocked with the colliders they might
 * touch. A step first turns kinematic goals into velocities, then readies the waking bodies and
 * whatever lies within their reach, runs the solver, reads the results back, and only then puts
 * kinematic bodies at their goals. Obstacles copy the kinematic velocities while neighbours are
 * gathered, so that order matters. The step counter marks which bodies and obstacles the current
 * step has already dealt with.
 */
#include "platform/physics/dynamics/body_simulation.h"

#include "platform/physics/dynamics/contact_solver.h"
#include "platform/physics/dynamics/dynamic_body.h"
#include "platform/physics/world/conversions.h"
#include "platform/physics/world/physics_world.h"

namespace cw {

/// A collider that bodies bump into but cannot move.
struct BodySimulation::Obstacle {
    // `contact` has to stay ahead of `body`: the body is built from its shape, and is destroyed
    // before the storage behind that shape is released.
    ContactSolver& solver;
    const int revision;
    const ContactShape contact;
    btRigidBody body;
    std::uint64_t neededIn = 0;

    Obstacle(const ColliderProxy& proxy, ContactSolver& contactSolver)
        : solver(contactSolver),
          revision(proxy.revision),
          contact(ContactShape::Of(proxy.local, ContactShape::Role::Obstacle)),
          body(0, nullptr, contact.shape)
    {
        CopySurface(proxy, body);
        // This replaces the static flag that a mass of 0 brings. The solver takes a static object
        // to be at rest, but heeds the velocities of a kinematic one.
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        Follow(proxy);
        solver.Add(body);
        // An obstacle that is awake would keep everything on it awake too.
        body.forceActivationState(ISLAND_SLEEPING);
    }
    ~Obstacle() { solver.Remove(body); }

    void Follow(const ColliderProxy& proxy)
    {
        body.setWorldTransform(proxy.pose * contact.offset);
        body.setInterpolationWorldTransform(body.getWorldTransform());
        // The solver's object sits at the middle of the shape, so its velocity is taken there and
        // includes the body's turning: a spin of 2 rad/s with the middle 1.5 m from the axis gives
        // 3 m/s.
        const Vector3 middle = Narrow(body.getWorldTransform().getOrigin());
        body.setLinearVelocity(Widen(proxy.body ? proxy.body->GetPointVelocity(middle) : Vector3::Zero));
        body.setAngularVelocity(Widen(proxy.body ? proxy.body->AngularVelocity() : Vector3::Zero));
    }
};

BodySimulation::BodySimulation(PhysicsWorld& physicsWorld) : world(physicsWorld) {}

BodySimulation::~BodySimulation() = default;

ContactSolver& BodySimulation::Solver()
{
    if (!solver)
        solver = std::make_unique<ContactSolver>(world.layers);
    return *solver;
}

void BodySimulation::AddKinematicMove(Rigidbody& body)
{
    // A body that already has either goal was listed when it got that one.
    if (!body.goalPosition && !body.goalRotation)
        moving.emplace_back(body);
}

void BodySimulation::Step(float seconds)
{
    // Counting starts at 1, so the initial 0 in `preparedFor` and `neededIn` never passes for the
    // current step.
    ++step;
    BeginKinematicMoves(seconds);
    GatherActiveBodies(seconds);
    // Gathering has just stamped the obstacles in use. The rest leave the solver through their
    // destructor before it runs.
    std::erase_if(obstacles, [&](const auto& entry) { return entry.second->neededIn != step; });
    if (!active.empty()) {
        Solver().Step(seconds);
        for (DynamicBody* body : bodies) {
            if (body->preparedFor == step || body->IsAwake())
                body->EndStep();
        }
    }
    EndKinematicMoves();
}

void BodySimulation::ShowBetweenSteps(float fraction)
{
    for (DynamicBody* body : bodies)
        body->ShowBetweenSteps(fraction);
}

void BodySimulation::BeginKinematicMoves(float seconds)
{
    // The velocity of a kinematic move lasts for one step. A body that has a new goal gets a fresh
    // one below.
    for (const Ref<Rigidbody>& body : movedLastStep) {
        if (body && body->isKinematic)
            body->linearVelocity = body->angularVelocity = {};
    }
    std::erase_if(moving,
                  [](const Ref<Rigidbody>& body) { return !body || (!body->goalPosition && !body->goalRotation); });
    for (const Ref<Rigidbody>& body : moving) {
        const btTransform from = Widen(body->Position(), body->Rotation());
        const btTransform to =
            Widen(body->goalPosition.value_or(body->Position()), body->goalRotation.value_or(body->Rotation()));
        // The linear velocity is that of the centre of mass, which also travels when the body
        // turns about an origin elsewhere.
        const btVector3 centre = from.invXform(Widen(body->WorldCenterOfMass()));
        btVector3 axis;
        btScalar angle = 0;
        btTransformUtil::calculateDiffAxisAngle(from, to, axis, angle);
        body->linearVelocity = Narrow((to * centre - from * centre) / seconds);
        // Normalizing picks the shorter way round: a turn of 270 degrees counts as -90.
        body->angularVelocity = Narrow(axis * (btNormalizeAngle(angle) / seconds));
        if (HasDynamicBodies() && (body->linearVelocity != Vector3::Zero || body->angularVelocity != Vector3::Zero))
            world.WakeBodiesOn(*body);
    }
}

void BodySimulation::EndKinematicMoves()
{
    for (const Ref<Rigidbody>& body : moving) {
        if (const auto position = body->goalPosition)
            body->SetPosition(*position);
        if (const auto rotation = body->goalRotation)
            body->SetRotation(*rotation);
    }
    std::swap(moving, movedLastStep);
    moving.clear();
}

void BodySimulation::GatherActiveBodies(float seconds)
{
    active.clear();
    for (DynamicBody* body : bodies) {
        // Adopting a move can wake the body, so it comes before the test.
        body->AdoptOutsideMove();
        if (body->IsAwake())
            Enlist(*body);
    }
    // `Enlist` appends to `active` during this loop, hence the index instead of iterators.
    // Neighbours are searched in their turn, so a sleeper that gets knocked already has its own
    // surroundings in the solver.
    for (std::size_t i = 0; i < active.size(); ++i) {
        const geometry::Aabb reach = active[i]->BeginStep(seconds, world.gravity);
        if (!active[i]->IsSolid())
            continue;
        const int layer = active[i]->Layer();
        world.Colliders().ForEachIn(reach, BroadPhase::Solids, [&](const ColliderProxy& proxy) {
            if (DynamicBody* neighbour = proxy.Dynamic())
                Enlist(*neighbour);
            else if (world.layers.Meet(layer, proxy.layer))
                ShowToSolver(proxy);
            return true;
        });
    }
}

void BodySimulation::Enlist(DynamicBody& body)
{
    if (std::exchange(body.preparedFor, step) != step)
        active.push_back(&body);
}

void BodySimulation::ShowToSolver(const ColliderProxy& proxy)
{
    const ObjectId id = proxy.collider.InstanceId();
    auto entry = obstacles.find(id);
    // An obstacle's shape is fixed once built, so a changed collider gets a new obstacle.
    if (entry == obstacles.end() || entry->second->revision != proxy.revision)
        entry = obstacles.insert_or_assign(id, std::make_unique<Obstacle>(proxy, Solver())).first;
    // However many bodies reach the collider, its pose and velocity are copied once a step.
    if (std::exchange(entry->second->neededIn, step) != step)
        entry->second->Follow(proxy);
}

}  // namespace cw
