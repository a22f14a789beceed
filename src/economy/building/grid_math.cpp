/*
 * Does the arithmetic for building on a grid: it rounds points to cells, sorts normals into floor,
 * wall and ceiling, and makes the rotations that set a piece on a surface. SurfaceRotation and its
 * relatives first align the piece's mount axis with the direction into the surface, then spin it
 * about that direction towards a reference and on by the yaw. Nothing here keeps state. Snapping
 * and cell lookup divide by the cell size, so it must not be 0.
 */
#include "economy/building/grid_math.h"

#include "platform/scene/schema.h"

namespace cw {

EnumDescription DescribeEnum(SurfaceKind)
{
    using enum SurfaceKind;
    return {"SurfaceKind", {{Floor, "Floor"}, {Wall, "Wall"}, {Ceiling, "Ceiling"}}};
}

EnumDescription DescribeEnum(MountAxis)
{
    using enum MountAxis;
    return {"MountAxis",
            {{None, "None"},
             {Down, "Down"},
             {Up, "Up"},
             {Back, "Back"},
             {Forward, "Forward"},
             {Left, "Left"},
             {Right, "Right"}}};
}

EnumDescription DescribeEnum(SpinReference)
{
    using enum SpinReference;
    return {"SpinReference", {{Auto, "Auto"}, {CameraUp, "CameraUp"}, {CameraForward, "CameraForward"}}};
}

namespace GridMath {
namespace {

/// Beyond this, a normal is too close to the world's up for that to serve as a reference.
constexpr float LevelThreshold = 0.95f;
constexpr float FaceOffsetInCells = 0.1f;

// A vector shorter than about 0.03 counts as having no direction, because normalizing it would
// give zero or mostly rounding error.
bool HasDirection(Vector3 vector)
{
    constexpr float leastSquare = 0.001f;
    return vector.SqrMagnitude() > leastSquare;
}

// Grid points are the multiples of the step: with a step of 0.5, 1.3 becomes 2.6, rounds to 3 and
// gives 1.5.
float RoundTo(float value, float step)
{
    return Mathf::Round(value / step) * step;
}

// Looking straight up or down leaves nothing level, and then world forward stands in.
Vector3 Heading(Vector3 direction)
{
    return HasDirection(direction.WithY(0)) ? direction.WithY(0).Normalized() : Vector3::Forward;
}

/// Turns about `axis` from one direction to the other, and on by `yaw`.
Quaternion Spin(Vector3 from, Vector3 to, Vector3 axis, float yaw)
{
    return Quaternion::AngleAxis(Vector3::SignedAngle(from, to, axis) + yaw, axis);
}

}  // namespace

Vector3 Snap(Vector3 point, float cell)
{
    return SnapXZ(point, RoundTo(point.y, cell), cell);
}

Vector3 SnapXZ(Vector3 point, float y, float cell)
{
    return {RoundTo(point.x, cell), y, RoundTo(point.z, cell)};
}

Vector3 SnapWithNormalOffset(Vector3 point, Vector3 normal, float cell)
{
    // With a cell of 1, a hit at height 0.5 on an upward face moves to 0.6 and snaps to 1.
    // Unmoved, it would round to even and land at 0, inside the piece below.
    return Snap(point + normal * cell * FaceOffsetInCells, cell);
}

Vector3Int WorldToCell(Vector3 point, float cell)
{
    return {Mathf::RoundToInt(point.x / cell), Mathf::RoundToInt(point.y / cell), Mathf::RoundToInt(point.z / cell)};
}

Vector3 CellToWorld(Vector3Int coordinates, float cell)
{
    const auto [x, y, z] = coordinates;
    return Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} * cell;
}

bool SameCell(Vector3 a, Vector3 b, float cell)
{
    return WorldToCell(a, cell) == WorldToCell(b, cell);
}

Quaternion SnapRotationTo90(Quaternion rotation)
{
    // Rounds the three angles as if they were a point: (10, 130, 0) becomes (0, 90, 0).
    return Quaternion::Euler(Snap(rotation.EulerAngles(), QuarterTurn));
}

float NextYaw(float yaw)
{
    // Rounding first brings a stray yaw back to quarter turns: 93 gives 180, and 270 gives 0. A
    // negative yaw can stay negative, as -180 gives -90.
    return std::fmod(RoundTo(yaw, QuarterTurn) + QuarterTurn, FullTurn);
}

SurfaceKind SurfaceKindOf(Vector3 normal, float threshold)
{
    // Needs a normal of length 1. At the default threshold, a surface tilted by up to about 45
    // degrees is still a floor.
    if (normal.y > threshold)
        return SurfaceKind::Floor;
    return normal.y < -threshold ? SurfaceKind::Ceiling : SurfaceKind::Wall;
}

bool IsHorizontal(Vector3 normal, float threshold)
{
    return std::abs(normal.y) > threshold;
}

bool IsVertical(Vector3 normal, float tolerance)
{
    // The tolerance is measured down from 1: 0.1 accepts an upward part below 0.9, so a slope can
    // pass both this test and IsHorizontal.
    return std::abs(normal.y) < 1 - tolerance;
}

Vector3 MountVector(MountAxis axis)
{
    switch (axis) {
    case MountAxis::Up:
        return Vector3::Up;
    case MountAxis::Back:
        return Vector3::Back;
    case MountAxis::Forward:
        return Vector3::Forward;
    case MountAxis::Left:
        return Vector3::Left;
    case MountAxis::Right:
        return Vector3::Right;
    default:
        return Vector3::Down;
    }
}

Vector3 LocalSpinAxis(MountAxis axis)
{
    // Must not run along the mount axis, or its projection on the surface would vanish and leave
    // nothing to turn.
    return axis == MountAxis::Down || axis == MountAxis::Up ? Vector3::Forward : Vector3::Up;
}

Vector3 SpinReferenceDirection(Vector3 normal, SpinReference mode, Ref<Transform> camera)
{
    const Quaternion view = camera ? camera->Rotation() : Quaternion::Identity;
    switch (mode) {
    case SpinReference::Auto:
        // World up nearly vanishes when projected on a level surface, so there the camera's
        // heading takes its place.
        return IsHorizontal(normal, LevelThreshold) ? Heading(view * Vector3::Forward) : Vector3::Up;
    case SpinReference::CameraUp:
        return view * Vector3::Up;
    case SpinReference::CameraForward:
        return view * Vector3::Forward;
    default:
        return Vector3::Up;
    }
}

Quaternion SurfaceRotation(Vector3 normal, MountAxis axis, SpinReference mode, Ref<Transform> camera, float yaw)
{
    if (axis == MountAxis::None)
        return Quaternion::AngleAxis(yaw, Vector3::Up);
    normal = normal.Normalized();
    // On a level floor with MountAxis::Down this is the identity, and only the spin turns the
    // piece.
    const Quaternion alignment = Quaternion::FromToRotation(MountVector(axis), -normal);
    return ComposeSurfaceRotation(alignment, normal, SpinReferenceDirection(normal, mode, camera), axis, yaw);
}

Quaternion ComposeSurfaceRotation(Quaternion alignment, Vector3 normal, Vector3 reference, MountAxis axis, float yaw)
{
    Vector3 along = Vector3::ProjectOnPlane(reference, normal);
    // A reference along the normal leaves nothing on the surface. Forward and right cannot both
    // run along one normal, so one of them serves.
    for (const Vector3 fallback : {Vector3::Forward, Vector3::Right})
        if (!HasDirection(along))
            along = Vector3::ProjectOnPlane(fallback, normal);
    // Should this be zero, only the yaw is left of the spin.
    const Vector3 facing = Vector3::ProjectOnPlane(alignment * LocalSpinAxis(axis), normal).Normalized();
    // The spin comes after the alignment and turns about the normal's line, so the mount axis
    // stays pointed into the surface.
    return Spin(facing, along.Normalized(), -normal, yaw) * alignment;
}

Quaternion UprightCorrection(Quaternion rotation, Vector3 normal)
{
    const Vector3 facing = Vector3::ProjectOnPlane(rotation * Vector3::Forward, normal);
    // With forward along the normal there is no nearest direction to choose, and the rotation
    // comes back unchanged.
    if (!HasDirection(facing))
        return rotation;
    const Vector3 level = Vector3::Cross(normal, Vector3::Up);
    // On a floor or ceiling the cross product with up vanishes, so forward replaces up.
    const Vector3 right = (HasDirection(level) ? level : Vector3::Cross(normal, Vector3::Forward)).Normalized();
    const Vector3 up = Vector3::Cross(right, normal).Normalized();
    // The angle of the facing from right towards up, within the surface. An angle of 50 rounds to
    // 90, which makes up the new forward.
    const float exact = std::atan2(Vector3::Dot(up, facing), Vector3::Dot(right, facing)) * Mathf::Rad2Deg;
    const float radians = RoundTo(exact, QuarterTurn) * Mathf::Deg2Rad;
    return Quaternion::LookRotation(right * std::cos(radians) + up * std::sin(radians), normal);
}

Quaternion SurfaceRotationFromForward(Vector3 normal, Vector3 forwardHint, float yaw)
{
    const Quaternion alignment = Quaternion::FromToRotation(Vector3::Down, -normal);
    // The normal is not normalized here, unlike in SurfaceRotation, so it has to come with length
    // 1.
    const Vector3 reference = IsHorizontal(normal, LevelThreshold) ? Heading(forwardHint) : Vector3::Up;
    const Vector3 along = Vector3::ProjectOnPlane(reference, normal).Normalized();
    if (!HasDirection(along))
        return alignment * Quaternion::AngleAxis(yaw, Vector3::Up);
    return Spin(alignment * Vector3::Forward, along, -normal, yaw) * alignment;
}

Quaternion LookSurfaceRotation(Vector3 normal, float yaw)
{
    // LookRotation needs a hint that does not run along its direction, as up would on a floor or
    // ceiling.
    const Vector3 upHint = IsHorizontal(normal, LevelThreshold) ? Vector3::Forward : Vector3::Up;
    return Quaternion::LookRotation(normal, upHint) * Quaternion::AngleAxis(yaw, Vector3::Up);
}

}  // namespace GridMath

}  // namespace cw
