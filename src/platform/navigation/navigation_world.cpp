#include "platform/navigation/navigation_world.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/walkable_mesh.h"

namespace cw {
namespace {

/// When everyone wants a new way at once, as at nightfall, they take turns: a thousand are served in 13 frames.
constexpr int PlansPerFrame = 80;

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
    // The turn passes on to those who were refused a plan, so that nobody waits for ever.
    const std::size_t first = firstInTurn;
    int plans = 0;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const std::size_t index = (first + i) % agents.size();
        NavMeshAgent& agent = *agents[index];
        if (!agent.IsOnNavMesh())
            continue;
        if (agent.needsPlan && plans < PlansPerFrame) {
            agent.Plan();
            if (++plans == PlansPerFrame)
                firstInTurn = index + 1;
        }
        agent.Walk(seconds);
    }
}

}  // namespace cw
