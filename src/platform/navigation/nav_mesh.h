#pragma once

#include "platform/math/vector.h"

#include <optional>

namespace cw::NavMesh {

/// The nearest walkable point within `maxDistance` metres; nothing when there is none, or no mesh yet.
std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

}  // namespace cw::NavMesh
