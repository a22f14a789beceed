#pragma once

namespace cw {

class Application;

void RegisterPhysicsTypes();
/// Adds physics to the frame loop. Install it after the asset library, whose "physics" resource holds its settings.
void InstallPhysics(Application& application);

}  // namespace cw
