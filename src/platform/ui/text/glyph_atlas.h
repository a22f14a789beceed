#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/ref.h"

#include <map>
#include <memory>
#include <optional>

namespace cw {

class Texture;

struct Glyph {
    Rect box;  ///< In ems from the pen, with the margin that the distance field needs.
    Rect uv;
};

/// The distance fields of the letters drawn so far, in one texture. A distance field stays sharp at any size, so each
/// letter is made once, whatever the window's size or a sign's distance.
class GlyphAtlas {
public:
    /// How far the fields reach beyond the ink, in ems.
    static const float Spread;

    GlyphAtlas();
    ~GlyphAtlas();

    /// Valid as long as the atlas. Null for a blank, and for a new letter once the texture is full.
    const Glyph* Find(char32_t letter, bool bold);
    Ref<Texture> GetTexture() const;

private:
    std::optional<Glyph> Add(char32_t letter, bool bold);
    std::optional<Vector2Int> Reserve(int width, int height);

    std::unique_ptr<Texture> texture;  ///< Made with the first letter, so never without a window.
    std::map<std::pair<char32_t, bool>, std::optional<Glyph>> glyphs;
    Vector2Int cursor;
    int rowHeight = 0;
};

}  // namespace cw
