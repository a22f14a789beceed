/*
 * Sets a text into letters with pen positions and draws them as shadow, outline and face. Typeset
 * does the costly work and records what it was done for; Paint repeats it only when IsSetFor finds
 * a difference.
 */
#include "platform/ui/text.h"

#include "platform/scene/schema.h"
#include "platform/ui/painter.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_layout.h"

namespace cw {

void Text::Describe(Schema<Text>& schema)
{
    schema.Field("text", &Text::text);
    schema.Field("fontSize", &Text::fontSize);
    schema.Field("bold", &Text::bold);
    schema.Field("align", &Text::align);
    schema.Field("wrap", &Text::wrap);
    schema.Field("padding", &Text::padding);
    schema.Field("outline", &Text::outline);
    schema.Field("outlineColor", &Text::outlineColor);
    schema.Action("SetText", &Text::SetText);
    schema.Shorthand("text", "text");
    schema.Shorthand("font");
}

void Text::Paint(Painter& painter, Rect rect)
{
    rect = Inset(rect, padding);
    if (!IsSetFor(rect))
        Typeset(painter, rect);

    // Shadow and outline keep their own hue but fade out along with the text.
    const Color fade = Color::White.WithAlpha(color.a);
    // Later passes cover earlier ones, so the face must come last. The shadow is as thick as the
    // outlined letter.
    PaintLetters(painter, shadowOffset, outline, shadowColor * fade);
    if (outline > 0)
        PaintLetters(painter, Vector2::Zero, outline, outlineColor * fade);
    PaintLetters(painter, Vector2::Zero, 0, color);
}

bool Text::IsSetFor(Rect rect) const
{
    // Padding needs no entry, as `rect` is already inset. Colours and outline do not move letters.
    return setting.text == text && setting.rect == rect && setting.fontSize == fontSize && setting.bold == bold &&
           setting.align == align && setting.wrap == wrap;
}

void Text::Typeset(Painter& painter, Rect rect)
{
    setting = {text, rect, fontSize, bold, align, wrap};
    letters.clear();

    Typeface& typeface = Typeface::Get(bold);
    const TextLayout layout = TextLayout::Fit(text, typeface, fontSize, rect.Size(), wrap);
    fittedSize = layout.fontSize;

    const Vector2 anchor = AnchorPoint(align);
    // With y up, this is the top edge of the text block. A block 40 high, centred in a rectangle
    // 100 high, has it at 30 + 40 = 70 above the bottom.
    const float top = rect.y + (rect.height - layout.Size().y) * anchor.y + layout.Size().y;
    float baseline = top - TextLayout::Ascent * fittedSize;
    for (const TextLayout::Line& line : layout.lines) {
        float x = rect.x + (rect.width - line.width * fittedSize) * anchor.x;
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            // Letters without a glyph, such as spaces, are not drawn but still advance the pen.
            if (const Glyph* glyph = painter.Atlas().Find(line.letters[i], bold))
                letters.push_back({glyph, {x, baseline}});
            // After the last letter the index reaches the string's terminating zero, which matches
            // how the line's width was measured.
            x += typeface.Advance(line.letters[i], line.letters[i + 1]) * fittedSize;
        }
        baseline -= TextLayout::LineHeight * fittedSize;
    }
}

void Text::PaintLetters(Painter& painter, Vector2 offset, float swell, Color ink) const
{
    if (ink.a <= 0)
        return;
    // Dividing by the requested size lets the outline shrink with the text: 2 at size 20 is 0.1
    // em, so 1 unit once fitted to 10.
    for (const Letter& letter : letters)
        painter.DrawGlyph(*letter.glyph, letter.pen + offset, fittedSize, swell / fontSize, ink);
}

}  // namespace cw
