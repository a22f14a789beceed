/*
 * Builds, blends and takes apart rotations. The constructors end in AngleAxis or FromAxes, and the
 * blends end in Blend, which restores unit length. A quaternion and its negative are the same
 * rotation, so the blends and Angle use the sign of the dot product or of w to take the shorter
 * way.
 */
#include "platform/math/quaternion.h"

namespace cw {
namespace {

// The weights need not add up to 1, since the sum is normalized.
Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB)
{
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .Normalized();
}

/// The rotation whose axes are the given orthonormal vectors, solved from its largest component for precision.
Quaternion FromAxes(Vector3 r, Vector3 u, Vector3 f)
{
    // Each branch yields the quaternion times four times its chosen component; normalizing removes
    // that factor. Choosing a large component avoids dividing by a tiny one.
    if (r.x + u.y + f.z > 0)
        return Quaternion{u.z - f.y, f.x - r.z, r.y - u.x, 1 + r.x + u.y + f.z}.Normalized();
    if (r.x >= u.y && r.x >= f.z)
        return Quaternion{1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y}.Normalized();
    if (u.y > f.z)
        return Quaternion{r.y + u.x, 1 + u.y - r.x - f.z, u.z + f.y, f.x - r.z}.Normalized();
    return Quaternion{r.z + f.x, u.z + f.y, 1 + f.z - r.x - u.y, r.y - u.x}.Normalized();
}

float ToPositiveDegrees(float radians)
{
    // Rounding noise just below zero should read as 0, not as 359.99999.
    constexpr float noise = 1e-4f;
    const float degrees = radians * Mathf::Rad2Deg;
    return degrees < -noise ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const float length = axis.Magnitude();
    // Far below VectorEpsilon, so the short cross product of two nearly parallel directions still
    // serves as an axis.
    if (length < 1e-12f)
        return Identity;
    // A quaternion stores half the angle: 90 degrees about Up gives y and w of about 0.707.
    const float half = angle * Mathf::Deg2Rad / 2;
    const Vector3 v = axis * (std::sin(half) / length);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Vector3::Cross(from, to);
    // Opposite directions have no cross product to turn about, so a perpendicular stands in. Equal
    // ones also lack it, but their zero axis yields the identity.
    const bool opposite = axis == Vector3::Zero && Vector3::Dot(from, to) < 0;
    return AngleAxis(Vector3::Angle(from, to),
                     opposite ? Vector3::Perpendicular(from) : Vector3::ProjectOnPlane(axis, from));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
    // Happens when `forward` is parallel to `up` or either is zero; then `up` cannot settle the
    // roll.
    if (right == Vector3::Zero)
        return FromToRotation(Vector3::Forward, forward);
    // The up axis is recomputed, because the given `up` need not be square to `forward`.
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    const Quaternion turn = a.Inverse() * b;
    // The absolute value keeps the result within 180 degrees.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = Mathf::Clamp01(t);
    return Blend(a, 1 - t, b, t * Mathf::Sign(Dot(a, b)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    const float dot = Dot(a, b);
    const float side = Mathf::Sign(dot);
    // Nearly equal rotations would make both sines vanish, so a straight blend takes over.
    if (dot * side > 0.9999f)
        return Blend(a, 1 - t, b, t * side);
    // The usual division by the sine of `angle` is left to the normalizing in Blend.
    const float angle = std::acos(dot * side);
    return Blend(a, std::sin((1 - t) * angle), b, std::sin(t * angle) * side);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxAngle)
{
    const float angle = Angle(from, to);
    // The zero test prevents a division by zero when `maxAngle` is negative.
    return angle <= maxAngle || angle == 0 ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-12f ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

Vector3 Quaternion::EulerAngles() const
{
    // The product with a vector is a pure rotation for unit quaternions only.
    const Quaternion unit = Normalized();
    const Vector3 right = unit * Vector3::Right;
    const Vector3 forward = unit * Vector3::Forward;
    const float level = std::hypot(forward.x, forward.z);
    // Pitch lies in -90..90 before wrapping, so -30 reads back as 330.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f)
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(right.y, (unit * Vector3::Up).y))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    const Vector3 v{x, y, z};
    const float length = v.Magnitude();
    // A negative w puts the half angle past 90 degrees, hence turns above 180.
    angle = 2 * std::atan2(length, w) * Mathf::Rad2Deg;
    axis = length > 1e-12f ? v / length : Vector3::Right;
}

}  // namespace cw
