/*
 * Ties navigation into an application in two separate steps: one registers the agent and surface
 * types by name, the other installs the NavigationWorld that moves the agents.
 */
#include "platform/navigation/install_navigation.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/application.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterNavigationTypes()
{
    RegisterType<NavMeshAgent>("NavMeshAgent");
    RegisterType<NavMeshSurface>("NavMeshSurface");
}

void InstallNavigation(Application& application)
{
    application.Install<NavigationWorld>();
}

}  // namespace cw
