#pragma once

#include "platform/math/vector.h"

#include <optional>
#include <vector>

namespace cw::NavMesh {

/// The nearest walkable point within `maxDistance` metres; nothing when there is none, or no mesh yet.
std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

/// The bends of the way that an agent would walk, and last its end: the reachable point nearest to `to`. Empty when
/// there is no ground near `from`.
std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to);

}  // namespace cw::NavMesh
