#pragma once

#include "platform/math/geometry.h"
#include "platform/navigation/nav_mesh_settings.h"
#include "platform/physics/collider_outline.h"

#include <memory>
#include <vector>

namespace cw {

class WalkableMesh;

/// A copy of all that a build reads, so that it can run on any thread while the scene changes.
struct NavMeshSource {
    NavMeshSettings settings;
    Bounds volume;  ///< World space. Geometry outside it is ignored.
    std::vector<ColliderOutline> obstacles;
};

/// Null when nothing is walkable. Throws std::runtime_error when the volume is too large or too intricate.
std::unique_ptr<WalkableMesh> BuildWalkableMesh(const NavMeshSource& source);

}  // namespace cw
