#pragma once

#include "platform/math/vector.h"

#include <array>
#include <concepts>

namespace cw {

/// How much each of the `Support` x `Support` x `Support` grid points around a position counts. Made from where the
/// position lies in its cell. content/shaders/lattice.comp has the same curves.
template <class T>
concept ILatticeWeights = std::constructible_from<T, Vector3> && requires(const T weights)
{
    {
        T::Support
        } -> std::convertible_to<int>;
    {
        weights.Weight(0, 0, 0)
        } -> std::same_as<float>;
};

/// Weights that are the product of one curve along each axis.
template <auto AxisWeights>
class SeparableLatticeWeights {
    using Axis = decltype(AxisWeights(0.0f));

public:
    static constexpr int Support = std::tuple_size_v<Axis>;

    SeparableLatticeWeights() = default;
    explicit SeparableLatticeWeights(Vector3 t) : x(AxisWeights(t.x)), y(AxisWeights(t.y)), z(AxisWeights(t.z)) {}

    /// Throws for an index outside the support.
    float Weight(int gx, int gy, int gz) const { return x.at(gx) * y.at(gy) * z.at(gz); }

private:
    Axis x{}, y{}, z{};
};

constexpr std::array<float, 2> LinearAxisWeights(float t)
{
    return {1 - t, t};
}

constexpr std::array<float, 2> SmoothAxisWeights(float t)
{
    const float c = Mathf::Clamp01(t);
    return LinearAxisWeights(c * c * (3 - 2 * c));
}

/// Catmull-Rom.
constexpr std::array<float, 4> CubicAxisWeights(float t)
{
    const auto inner = [](float x) { return (1.5f * x - 2.5f) * x * x + 1; };
    const auto outer = [](float x) { return ((-0.5f * x + 2.5f) * x - 4) * x + 2; };
    return {outer(1 + t), inner(t), inner(1 - t), outer(2 - t)};
}

using LinearLatticeWeights = SeparableLatticeWeights<LinearAxisWeights>;
using SmoothLatticeWeights = SeparableLatticeWeights<SmoothAxisWeights>;
using CubicLatticeWeights = SeparableLatticeWeights<CubicAxisWeights>;

}  // namespace cw
