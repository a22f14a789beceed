/*
 * Composes transforms and passes the other matrix operations to GLM by bit cast, which needs both
 * types to hold sixteen floats in the same column order.
 */
#include "platform/math/matrix.h"

#include <bit>
#include <glm/glm.hpp>

namespace cw {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const auto column = [](Vector3 v, float w) { return Vector4{v.x, v.y, v.z, w}; };
    // Each axis column has w 0, so translation leaves directions alone.
    return {{column(rotation * Vector3::Right * scale.x, 0), column(rotation * Vector3::Up * scale.y, 0),
             column(rotation * Vector3::Forward * scale.z, 0), column(position, 1)}};
}

std::optional<Matrix4x4> Matrix4x4::Inverse() const
{
    // Also rejects subnormal, infinite and NaN determinants.
    if (!std::isnormal(Determinant()))
        return std::nullopt;
    return std::bit_cast<Matrix4x4>(glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

Matrix4x4 Matrix4x4::Transposed() const
{
    return std::bit_cast<Matrix4x4>(glm::transpose(std::bit_cast<glm::mat4>(*this)));
}

float Matrix4x4::Determinant() const
{
    return glm::determinant(std::bit_cast<glm::mat4>(*this));
}

}  // namespace cw
