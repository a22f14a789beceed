#pragma once

#include "platform/math/vector.h"
#include "platform/ui/text/typeface.h"

#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// A text broken into lines. Lengths are in ems unless noted.
struct TextLayout {
    struct Line {
        std::u32string letters;
        float width = 0;
    };

    static constexpr float LineHeight = 1.25f;
    /// From the top of a line down to its baseline; chosen so that capitals look centred in the line.
    static constexpr float Ascent = 0.96f;

    /// Breaks at line feeds and, with `wrap`, at the last space that keeps a line within the box. A word is never
    /// split. While the result overflows the box the font shrinks, down to about half of `fontSize`.
    static TextLayout Fit(std::string_view text, Typeface& typeface, float fontSize, Vector2 box, bool wrap);

    /// In the units of `fontSize`.
    Vector2 Size() const;

    float fontSize = 0;
    std::vector<Line> lines;
};

}  // namespace cw
