/*
 * Breaks text into lines and shrinks the font until they fit a box. Fit tries one size after
 * another and breaks the lines anew for each, since smaller letters let more words onto a line.
 * Line widths are in ems; Size turns them into the units of the box.
 */
#include "platform/ui/text/text_layout.h"

#include "platform/ui/text/utf8.h"

#include <algorithm>

namespace cw {
namespace {

constexpr float ShrinkStep = 0.94f;
// The smallest size is about 0.48 of the one asked for, as 0.94 to the power of 12.
constexpr int MostShrinkSteps = 12;

float WidthOf(std::u32string_view letters, Typeface& typeface)
{
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i)
        width += typeface.Advance(letters[i], i + 1 < letters.size() ? letters[i + 1] : 0);
    return width;
}

/// How many letters of `paragraph` go on its first line.
std::size_t FirstLineLength(std::u32string_view paragraph, Typeface& typeface, float maxWidth)
{
    const auto endOfWord = [&](std::size_t from) { return std::min(paragraph.find(U' ', from), paragraph.size()); };
    // The first word is taken even if it is too wide; Fit then has to shrink it.
    std::size_t length = endOfWord(0);
    while (length < paragraph.size()) {
        const std::size_t longer = endOfWord(length + 1);
        if (WidthOf(paragraph.substr(0, longer), typeface) > maxWidth)
            break;
        length = longer;
    }
    return length;
}

std::vector<TextLayout::Line> BreakLines(std::u32string_view letters, Typeface& typeface, float maxWidth)
{
    std::vector<TextLayout::Line> lines;
    for (std::size_t start = 0; start < letters.size();) {
        const std::u32string_view rest = letters.substr(start);
        const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
        const std::u32string_view line = paragraph.substr(0, FirstLineLength(paragraph, typeface, maxWidth));
        lines.push_back({std::u32string(line), WidthOf(line, typeface)});
        // Skips the space or newline that ended the line: "ab cd" broken after "ab" goes on at
        // index 3. A newline at the very end adds no empty line.
        start += line.size() + 1;
    }
    return lines;
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, Typeface& typeface, float fontSize, Vector2 box, bool wrap)
{
    const std::u32string letters = DecodeUtf8(text);
    for (int step = 0;; ++step, fontSize *= ShrinkStep) {
        // Dividing by the size gives the box's width in ems. Without wrapping, only newlines
        // break.
        TextLayout layout{fontSize, BreakLines(letters, typeface, wrap ? box.x / fontSize : Mathf::Infinity)};
        // The leading above the first line and below the last holds no ink, and may stick out.
        const float leading = (LineHeight - 1) * fontSize;
        // The last step is returned even if it does not fit, which ends the loop.
        if (step == MostShrinkSteps || (layout.Size().x <= box.x && layout.Size().y - leading <= box.y))
            return layout;
    }
}

Vector2 TextLayout::Size() const
{
    const float width = lines.empty() ? 0 : std::ranges::max_element(lines, {}, &Line::width)->width;
    return Vector2{width, static_cast<float>(lines.size()) * LineHeight} * fontSize;
}

}  // namespace cw
