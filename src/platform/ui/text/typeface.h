#pragma once

#include "platform/ui/text/distance_field.h"

#include <map>
#include <memory>
#include <utility>

namespace cw {

/// The ink of one letter, at `Typeface::RasterSize` pixels to the em.
struct GlyphRaster {
    GreyImage coverage;  ///< Bottom row first. Empty for a blank.
    int left = 0;        ///< Pixels from the pen to the first column.
    int bottom = 0;      ///< Pixels from the baseline up to the first row.
};

/// One weight of the game's font. Lengths are in ems, so a text is laid out alike at every size and without a window.
class Typeface {
public:
    static constexpr int RasterSize = 64;

    /// Opens the font on first use and keeps it for the life of the process. Throws if the file is unreadable.
    static Typeface& Get(bool bold);
    ~Typeface();

    /// How far the pen moves past `letter` when `next` follows it (0 at the end of a line).
    float Advance(char32_t letter, char32_t next);
    GlyphRaster Rasterize(char32_t letter) const;

private:
    struct Fonts;

    explicit Typeface(const char* file);
    float Measure(char32_t letter, char32_t next) const;
    char32_t Printable(char32_t letter) const;

    std::unique_ptr<Fonts> fonts;
    std::map<std::pair<char32_t, char32_t>, float> advances;
};

}  // namespace cw
