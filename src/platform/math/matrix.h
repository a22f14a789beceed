#pragma once

#include "platform/math/quaternion.h"

#include <array>
#include <optional>

namespace cw {

/// Column-major, as shaders take it, and applied to column vectors. The identity by default.
struct Matrix4x4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    /// Nothing for a singular matrix.
    std::optional<Matrix4x4> Inverse() const;
    Matrix4x4 Transposed() const;
    float Determinant() const;

    /// These two ignore the projective row.
    constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + columns[3].Xyz(); }
    constexpr Vector3 MultiplyVector(Vector3 v) const
    {
        return columns[0].Xyz() * v.x + columns[1].Xyz() * v.y + columns[2].Xyz() * v.z;
    }

    constexpr Vector4 operator*(Vector4 v) const
    {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Matrix4x4 operator*(const Matrix4x4& b) const
    {
        return {{*this * b.columns[0], *this * b.columns[1], *this * b.columns[2], *this * b.columns[3]}};
    }
    constexpr bool operator==(const Matrix4x4&) const = default;
};

}  // namespace cw
