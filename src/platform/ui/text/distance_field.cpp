#include "platform/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace cw {
namespace {

constexpr float White = 255;

/// Lowers each squared distance to the best one reachable within `reach` cells along one axis.
void Spread(std::vector<float>& squared, int stride, int reach)
{
    const std::vector<float> seeds = squared;
    const int count = static_cast<int>(squared.size());
    for (int step = 1; step <= reach; ++step) {
        const int offset = step * stride;
        const auto cost = static_cast<float>(step * step);
        // Running over the end of a row is harmless: the margins of neighbouring rows look alike.
        for (int i = 0; i + offset < count; ++i)
            squared[i] = std::min(squared[i], seeds[i + offset] + cost);
        for (int i = offset; i < count; ++i)
            squared[i] = std::min(squared[i], seeds[i - offset] + cost);
    }
}

/// Squared distance from each cell to the region where `cover` exceeds one half, exact up to `reach` cells.
std::vector<float> SquaredDistances(const std::vector<float>& cover, int width, int reach)
{
    std::vector<float> squared(cover.size());
    std::ranges::transform(cover, squared.begin(), [reach](float share) {
        // A partly covered cell tells how far its centre is from the edge.
        const float gap = share > 0 ? std::max(0.5f - share, 0.0f) : static_cast<float>(reach);
        return gap * gap;
    });
    Spread(squared, 1, reach);
    Spread(squared, width, reach);
    return squared;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int spread)
{
    GreyImage field{coverage.width + 2 * spread, coverage.height + 2 * spread, {}};
    std::vector<float> cover(static_cast<std::size_t>(field.width) * field.height);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x)
            cover[(y + spread) * field.width + x + spread] = coverage.values[y * coverage.width + x] / White;
    }

    const std::vector<float> outside = SquaredDistances(cover, field.width, spread);
    for (float& share : cover)
        share = 1 - share;
    const std::vector<float> inside = SquaredDistances(cover, field.width, spread);

    field.values.resize(cover.size());
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const float depth = (std::sqrt(inside[i]) - std::sqrt(outside[i])) / static_cast<float>(spread);
        field.values[i] = static_cast<std::uint8_t>(std::lround(std::clamp(0.5f + 0.5f * depth, 0.0f, 1.0f) * White));
    }
    return field;
}

}  // namespace cw
