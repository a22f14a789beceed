#pragma once

#include "platform/math/quaternion.h"

#include <optional>

namespace cw {

class CapsuleCharacterMotor;

/// Where a guest arrives: a few steps in front of the player it visits, so that neither stands inside the other's
/// figure.
namespace ArrivalSpot {

/// Steps from the other player, in metres.
constexpr float Distance = 3;

/// Ground where the motor's capsule can stand at that distance from `other`, with nothing solid in between, trying in
/// front of the other first and going round it. Nothing when every side is blocked.
std::optional<Vector3> Beside(const CapsuleCharacterMotor& motor, Vector3 other, Quaternion otherFacing);

}  // namespace ArrivalSpot
}  // namespace cw
