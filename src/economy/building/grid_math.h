#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

struct EnumDescription;

enum class SurfaceKind { Floor = 0, Wall = 1, Ceiling = 2 };
/// The axis of a piece that points into the surface it is put on. With None it only turns about the world's up.
enum class MountAxis { None = 0, Down = 1, Up = 2, Back = 3, Forward = 4, Left = 5, Right = 6 };
/// What fixes the turn of a piece about its surface's normal. Auto is up on walls, else away from the camera.
enum class SpinReference { Auto = 0, CameraUp = 1, CameraForward = 2 };

EnumDescription DescribeEnum(SurfaceKind);
EnumDescription DescribeEnum(MountAxis);
EnumDescription DescribeEnum(SpinReference);

/// The grid, and the rotations that stand a piece on a surface. Angles are degrees, and halves round to even.
namespace GridMath {

inline constexpr float QuarterTurn = 90;
inline constexpr float FullTurn = 360;
/// The upward part of a normal above which a surface is a floor.
inline constexpr float SurfaceThreshold = 0.7f;

Vector3 Snap(Vector3 point, float cell);
Vector3 SnapXZ(Vector3 point, float y, float cell);
/// For a point on a face between two cells: gives the one that the normal points into.
Vector3 SnapWithNormalOffset(Vector3 point, Vector3 normal, float cell);
Vector3Int WorldToCell(Vector3 point, float cell);
Vector3 CellToWorld(Vector3Int coordinates, float cell);
bool SameCell(Vector3 a, Vector3 b, float cell);
Quaternion SnapRotationTo90(Quaternion rotation);
float NextYaw(float yaw);

SurfaceKind SurfaceKindOf(Vector3 normal, float threshold = SurfaceThreshold);
bool IsHorizontal(Vector3 normal, float threshold);
bool IsVertical(Vector3 normal, float tolerance);

Vector3 MountVector(MountAxis axis);
/// The axis of the piece that is turned towards the spin reference.
Vector3 LocalSpinAxis(MountAxis axis);
/// The camera is optional, here and below.
Vector3 SpinReferenceDirection(Vector3 normal, SpinReference mode, Ref<Transform> camera);
/// The yaw turns about the direction into the surface: on a floor, anticlockwise as seen from above.
Quaternion SurfaceRotation(Vector3 normal, MountAxis axis, SpinReference mode, Ref<Transform> camera, float yaw);
Quaternion ComposeSurfaceRotation(Quaternion alignment, Vector3 normal, Vector3 reference, MountAxis axis, float yaw);
/// Puts up along the normal, and forward on the nearest of the surface's four directions.
Quaternion UprightCorrection(Quaternion rotation, Vector3 normal);
/// SurfaceRotation for MountAxis::Down, with a direction in place of the camera.
Quaternion SurfaceRotationFromForward(Vector3 normal, Vector3 forwardHint, float yaw);
/// Faces along the normal.
Quaternion LookSurfaceRotation(Vector3 normal, float yaw);

}  // namespace GridMath

}  // namespace cw
