#pragma once

#include "platform/ui/anchor.h"
#include "platform/ui/graphic.h"

namespace cw {

struct Glyph;

/// Writing in the game's font, sharp at any scale. It breaks into lines at spaces, and shrinks when it still does not
/// fit its rectangle. Unlike other graphics it lets the pointer through unless told otherwise.
class Text final : public Graphic {
public:
    std::string text;  ///< UTF-8.
    float fontSize = 24;
    bool bold = true;
    Anchor align = Anchor::Center;
    bool wrap = true;
    Vector2 padding;    ///< Left and right; top and bottom.
    float outline = 0;  ///< Width in canvas units; at most an eighth of the font size is drawn.
    Color outlineColor = Color::Black;

    Text() { raycastTarget = false; }
    static void Describe(Schema<Text>& schema);

    void SetText(std::string value) { text = std::move(value); }

    void Paint(Painter& painter, Rect rect) override;

private:
    /// Everything that the positions of the letters depend on.
    struct Setting {
        std::string text;
        Rect rect;
        float fontSize = 0;
        bool bold = false;
        Anchor align = Anchor::Center;
        bool wrap = false;
    };

    struct Letter {
        const Glyph* glyph;
        Vector2 pen;
    };

    bool IsSetFor(Rect rect) const;
    void Typeset(Painter& painter, Rect rect);
    void PaintLetters(Painter& painter, Vector2 offset, float swell, Color ink) const;

    Setting setting;
    std::vector<Letter> letters;
    float fittedSize = 0;
};

}  // namespace cw
