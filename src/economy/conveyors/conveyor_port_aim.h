#pragma once

#include "platform/scene/behaviour.h"

#include <vector>

namespace cw {

class ConveyorPort;

/// A port whose mark is under the crosshair.
struct AimedPort {
    Ref<ConveyorPort> port;
    float distance = 0;  ///< From the eye to the port's middle, in metres.
};

/// Finds the ports that the player points at. A port's mark is its ring and the word that floats over it; a port
/// counts as aimed at wherever the crosshair falls on that mark, and seen where either its middle or its word is in
/// sight, whichever side of its machine the player stands on.
namespace ConveyorPortAim {

/// How far from the line between a port's middle and its word the crosshair may pass, in metres: the ring's radius.
inline constexpr float MarkRadius = 0.5f;

/// The ports in sight whose marks lie under the crosshair, within `range` metres, the nearest to the crosshair first.
std::vector<AimedPort> UnderCrosshair(const Transform& aim, float range);

}  // namespace ConveyorPortAim
}  // namespace cw
