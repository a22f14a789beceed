/*
 * Small vector value types with arithmetic, products and blends, on which the rotations, matrices
 * and boxes build. Vector2 and Vector3 treat tiny lengths and differences as zero through
 * VectorEpsilon, so normalizing a too short vector gives a zero that callers can test for. Vector4
 * and the integer types compare exactly.
 */
#pragma once

#include "platform/math/mathf.h"

namespace cw {

/// Vectors this short have no direction, and vectors this close are equal.
inline constexpr float VectorEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;

    static const Vector2 Zero, One;

    // Needs no root, so it can be constexpr and serve the constexpr comparison below.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const
    {
        // Lengths at or below the limit are not divided, which would blow rounding noise up into a
        // direction.
        const float length = Magnitude();
        return length > VectorEpsilon ? *this / length : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // A `t` outside 0..1 extrapolates: from 0 to 3 with `t` at 2 gives 6.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    constexpr Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Nothing checks for a zero divisor, which gives infinities or NaN; test the length first, as
    // Normalized does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Equality within a tolerance is not transitive: x values of 0, 0.8e-5 and 1.6e-5 match their
    // neighbours, but the first differs from the last. That makes it unfit for hashing or for
    // grouping equal values.
    constexpr bool operator==(const Vector2& b) const
    {
        return (*this - b).SqrMagnitude() < VectorEpsilon * VectorEpsilon;
    }
};

// Defined after the struct, because a constexpr member of its own type needs the complete type;
// `inline` lets several sources include the header.
inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1};

/// Left-handed: x right, y up, z forward. No operation gives NaN for a zero direction or normal.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    // The squares overflow to infinity for components around 2e19 and vanish for very tiny ones,
    // so Magnitude shares these limits.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const
    {
        // A vector of length 1e-6 becomes zero. Quaternion::LookRotation relies on this to detect
        // parallel directions.
        const float length = Magnitude();
        return length > VectorEpsilon ? *this / length : Vector3{};
    }
    constexpr Vector3 WithY(float height) const { return {x, height, z}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right cross Up gives Forward. Swapping the arguments flips the sign, and parallel vectors
    // give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works on each component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give
    // (1, 3, 0). Bounds depends on this to find corners.
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Turns the direction and blends the length.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Returns `target` itself once it is within reach, so repeated steps arrive exactly instead of
    // hovering around it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // `velocity` is read and rewritten, so the caller must keep one per smoothed value and pass it
    // back on the next call.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
    // Shorter vectors come back unchanged; longer ones keep their direction.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// `onto` and `normal` need not be of unit length.
    static constexpr Vector3 Project(Vector3 v, Vector3 onto)
    {
        const float square = onto.SqrMagnitude();
        // Dividing by the squared length spares normalizing `onto`: (3, 4, 0) onto (2, 0, 0) is 6
        // times `onto` over 4, or (3, 0, 0). The limit is far below VectorEpsilon, so short but
        // usable vectors still count.
        return square < std::numeric_limits<float>::min() ? Vector3{} : onto * Dot(v, onto) / square;
    }
    // A zero normal projects to nothing, so `v` comes back unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
    static constexpr Vector3 Reflect(Vector3 v, Vector3 unitNormal)
    {
        // Takes away the part along the normal twice: (1, -1, 0) off Up gives (1, 1, 0). A normal
        // of length 2 would give (1, 7, 0) instead, hence the unit length.
        return v - unitNormal * (2 * Dot(v, unitNormal));
    }
    /// Degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Positive when the cross product of `from` and `to` points along `axis`, or is square to it.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// Some unit vector at right angles to `v`.
    static Vector3 Perpendicular(Vector3 v);

    // An index other than 0 or 1 selects z, so callers keep to 0..2.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    // Returns a reference, through which SmoothDamp writes back each axis of the position and
    // velocity.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3& b) const
    {
        // Compares squares to avoid the root. A vector holding NaN is unequal even to itself.
        return (*this - b).SqrMagnitude() < VectorEpsilon * VectorEpsilon;
    }
};

// Forward is +z and Right is +x; Quaternion and Matrix4x4 take their axes from these, so changing
// one changes their conventions.
inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1}, Vector3::Right{1, 0, 0},
    Vector3::Left{-1, 0, 0}, Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0}, Vector3::Forward{0, 0, 1},
    Vector3::Back{0, 0, -1};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Drops w without dividing by it, which suits the columns of a matrix but not a projected
    // point.
    constexpr Vector3 Xyz() const { return {x, y, z}; }
    constexpr Vector4 operator+(Vector4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vector4 operator-(Vector4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact, and Matrix4x4 inherits that: matrices differing by rounding are unequal.
    constexpr bool operator==(const Vector4&) const = default;
};

struct Vector2Int {
    int x = 0, y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
};

// Indexed like Vector3, so loops over the axes can treat both alike.
struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr int operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr int& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace cw
