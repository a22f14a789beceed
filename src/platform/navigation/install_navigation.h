#pragma once

namespace cw {

class Application;

void RegisterNavigationTypes();
/// Adds the agents' walking to the frame loop. Meshes are built from colliders, so physics must be installed too.
void InstallNavigation(Application& application);

}  // namespace cw
