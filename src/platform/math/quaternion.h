#pragma once

#include "platform/math/vector.h"

namespace cw {

/// A rotation; the identity by default. Angles are degrees. A zero axis or direction gives the identity.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion Identity;

    /// Turns about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The shortest turn from one direction to another; half a turn about some axis for opposite ones.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    /// All blends take the short way round and give a unit result.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The identity for four zeros.
    Quaternion Normalized() const;
    /// Each in 0..360.
    Vector3 EulerAngles() const;
    /// The angle is in 0..360.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    bool IsFinite() const { return Vector3{x, y, z}.IsFinite() && std::isfinite(w); }

    /// `a * b` turns by `b` first.
    constexpr Quaternion operator*(Quaternion b) const
    {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    constexpr Vector3 operator*(Vector3 v) const
    {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Vector3::Cross(axis, v) * 2;
        return v + twice * w + Vector3::Cross(axis, twice);
    }
    /// True within about a sixth of a degree.
    constexpr bool operator==(const Quaternion& b) const { return Dot(*this, b) > 1 - 1e-6f; }
};

inline constexpr Quaternion Quaternion::Identity{};

}  // namespace cw
