/*
 * Makes a distance field for each letter at its first use and packs it into one shared texture.
 * Find answers from the map and calls Add for a new letter, which rasterizes it, reserves a place
 * and uploads the pixels.
 */
#include "platform/ui/text/glyph_atlas.h"

#include "platform/rendering/texture.h"
#include "platform/ui/text/typeface.h"

namespace cw {
namespace {

constexpr int SpreadPixels = 10;
constexpr int TextureSize = 1280;

// Serves both units of a glyph: divided by the raster size, pixels become ems; divided by the
// texture size, they become texture coordinates.
Rect Fractions(int x, int y, const GreyImage& image, float whole)
{
    const auto share = [whole](int pixels) { return static_cast<float>(pixels) / whole; };
    return {share(x), share(y), share(image.width), share(image.height)};
}

}  // namespace

const float GlyphAtlas::Spread = static_cast<float>(SpreadPixels) / Typeface::RasterSize;

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const Glyph* GlyphAtlas::Find(char32_t letter, bool bold)
{
    // An empty result is stored as well, so a blank or a letter without room is not tried again.
    // Map entries stay in place as others are added, which keeps returned pointers valid.
    const auto [entry, isNew] = glyphs.try_emplace({letter, bold});
    if (isNew)
        entry->second = Add(letter, bold);
    return entry->second ? &*entry->second : nullptr;
}

Ref<Texture> GlyphAtlas::GetTexture() const
{
    return texture.get();
}

std::optional<Glyph> GlyphAtlas::Add(char32_t letter, bool bold)
{
    const GlyphRaster raster = Typeface::Get(bold).Rasterize(letter);
    if (raster.coverage.values.empty())
        return std::nullopt;
    const GreyImage field = MakeDistanceField(raster.coverage, SpreadPixels);
    const std::optional<Vector2Int> place = Reserve(field.width, field.height);
    if (!place)
        return std::nullopt;

    std::vector<Pixel> pixels(field.values.size());
    std::ranges::transform(field.values, pixels.begin(), [](std::uint8_t value) {
        return Pixel{255, 255, 255, value};
    });
    if (!texture)
        texture = std::make_unique<Texture>(TextureSize, TextureSize);
    texture->SetPixels(place->x, place->y, field.width, field.height, pixels);
    // The field is larger than the ink on every side, so its corner lies that margin further left
    // and down.
    return Glyph{Fractions(raster.left - SpreadPixels, raster.bottom - SpreadPixels, field, Typeface::RasterSize),
                 Fractions(place->x, place->y, field, TextureSize)};
}

std::optional<Vector2Int> GlyphAtlas::Reserve(int width, int height)
{
    // Places fill rows from left to right, each as high as its tallest letter. At x = 1250 a width
    // of 40 would end at 1290, past 1280, and starts a new row.
    if (cursor.x + width > TextureSize)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.y + height > TextureSize)
        return std::nullopt;
    rowHeight = std::max(rowHeight, height);
    return Vector2Int{std::exchange(cursor.x, cursor.x + width), cursor.y};
}

}  // namespace cw
