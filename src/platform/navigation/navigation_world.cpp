#include "platform/navigation/navigation_world.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/walkable_mesh.h"

namespace cw {
namespace {

/// When everyone wants a new way at once, as at nightfall, they take turns: a thousand are served in 13 frames.
constexpr int plansPerFrame = 80;

}  // namespace

NavigationWorld::NavigationWorld() : system(Phase::Navigation, [this] { MoveAgents(); }) {}

NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::IsMeshOf(const NavMeshSurface& surface) const
{
    return mesh && source == &surface;
}

void NavigationWorld::SetMesh(std::unique_ptr<WalkableMesh> newMesh, NavMeshSurface& from)
{
    mesh = std::move(newMesh);
    source = from;
    for (NavMeshAgent* agent : agents)
        agent->Reseat();
}

void NavigationWorld::MoveAgents()
{
    const float seconds = Time::DeltaTime();
    if (seconds <= 0)
        return;
    PlanRoutes();
    for (NavMeshAgent* agent : agents) {
        if (agent->IsOnNavMesh())
            agent->Walk(seconds);
    }
}

void NavigationWorld::PlanRoutes()
{
    int plans = 0;
    for (std::size_t asked = 0; asked < agents.size() && plans < plansPerFrame; ++asked) {
        nextToPlan = nextToPlan + 1 < agents.size() ? nextToPlan + 1 : 0;
        if (NavMeshAgent& agent = *agents[nextToPlan]; agent.needsPlan && agent.IsOnNavMesh()) {
            agent.Plan();
            ++plans;
        }
    }
}

}  // namespace cw
