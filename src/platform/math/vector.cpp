/*
 * The Vector3 operations that need more than a line, kept out of the header partly because Slerp
 * uses Quaternion, whose own header includes the vector one.
 */
#include "platform/math/vector.h"

#include "platform/math/quaternion.h"

namespace cw {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t)
{
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // Without a direction there is nothing to turn, and the division below would fail.
    if (lengthA <= VectorEpsilon || lengthB <= VectorEpsilon)
        return Lerp(a, b, t);
    const Quaternion turn = Quaternion::Slerp(Quaternion::Identity, Quaternion::FromToRotation(a, b), t);
    // Halfway from (2, 0, 0) to (0, 0, 4) the result has length 3 and points between the two.
    return turn * (a / lengthA) * Mathf::Lerp(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const float distance = Distance(current, target);
    // The zero test matters for a negative distance, which otherwise moves away from the target.
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime)
{
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = Mathf::SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength)
{
    const float length = v.Magnitude();
    // The second test keeps a negative limit from dividing a zero vector by zero.
    return length > maxLength && length > 0 ? v / length * maxLength : v;
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f)
        return 0;
    // The arc cosine of the dot product would lose most of its digits near 0 and 180 degrees.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // Forward to Right about Up is +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Perpendicular(Vector3 v)
{
    v = v.Normalized();
    if (v == Zero)
        return Up;
    // Up is no use for a nearly vertical `v`, as its projection would almost vanish.
    return ProjectOnPlane(std::abs(v.y) < 0.9f ? Up : Right, v).Normalized();
}

}  // namespace cw
