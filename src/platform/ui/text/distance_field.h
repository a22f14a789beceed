#pragma once

#include <cstdint>
#include <vector>

namespace cw {

/// A one-channel picture, row by row.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// Turns the anti-aliased coverage of a shape into its signed distance field, `spread` pixels larger on every side.
/// The shape's edge lies at half brightness; black is `spread` pixels outside it and white as far inside.
GreyImage MakeDistanceField(const GreyImage& coverage, int spread);

}  // namespace cw
