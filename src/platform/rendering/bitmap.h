#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace cw {

/// Eight bits a channel, as the display shows them. Colour is not multiplied by alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Row 0 is the bottom one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel& At(int x, int y) { return pixels.at(static_cast<size_t>(y) * width + x); }
    const Pixel& At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }

    /// False when the picture is empty or the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    /// Draws an SVG document to fit a square of `size` pixels. Nothing when it cannot be parsed.
    static std::optional<Bitmap> FromSvg(std::string_view document, int size);
};

}  // namespace cw
