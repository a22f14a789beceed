#include "core/lobby/arrival_spot.h"

#include "player/motor/capsule_character_motor.h"

#include <array>

namespace cw {
namespace {

/// The sides tried, as turns from the other's facing in degrees: in front, where the other sees the newcomer arrive,
/// then round about.
constexpr std::array Sides{0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f};
/// How far below the other's feet the ground may lie.
constexpr float MaxDrop = 1;

bool IsClear(const CapsuleCharacterMotor& motor, Vector3 from, Vector3 direction)
{
    std::array<RaycastHit, 8> hits;
    return !motor.SweepCapsuleSolid(from, Quaternion::Identity, direction, ArrivalSpot::Distance, hits);
}

std::optional<Vector3> GroundBelow(const CapsuleCharacterMotor& motor, Vector3 above, float depth)
{
    std::array<RaycastHit, 8> hits;
    const MotorCast ground = motor.RaycastSolid(above, -motor.UpAxis(), depth, hits, true);
    if (!ground || !motor.IsStandableNormal(ground.closest.normal))
        return std::nullopt;
    return ground.closest.point;
}

bool HasRoom(const CapsuleCharacterMotor& motor, Vector3 feet)
{
    std::array<Ref<Collider>, 8> overlaps;
    return motor.CollectSolidOverlaps(feet, Quaternion::Identity, overlaps) == 0;
}

}  // namespace

std::optional<Vector3> ArrivalSpot::Beside(const CapsuleCharacterMotor& motor, Vector3 other, Quaternion otherFacing)
{
    const Vector3 up = motor.UpAxis();
    // Raised over steps and the ground itself, which would stop the sweep at once.
    const Vector3 lift = up * (motor.StepHeightLimit + CapsuleCharacterMotor::CollisionOffset);
    const Vector3 forward = Vector3::ProjectOnPlane(otherFacing * Vector3::Forward, up).Normalized();
    for (const float side : Sides) {
        const Vector3 direction =
            Quaternion::AngleAxis(side, up) * (forward == Vector3::Zero ? Vector3::Forward : forward);
        if (!IsClear(motor, other + lift, direction))
            continue;
        const Vector3 above = other + lift + direction * Distance;
        const std::optional<Vector3> ground = GroundBelow(motor, above, lift.Magnitude() + MaxDrop);
        if (ground && HasRoom(motor, *ground + up * CapsuleCharacterMotor::CollisionOffset))
            return *ground + up * CapsuleCharacterMotor::CollisionOffset;
    }
    return std::nullopt;
}

}  // namespace cw
