/*
 * Loads the two weights of the font through SDL_ttf and turns single letters into widths and alpha
 * bitmaps. Each face opens its file twice: a 1000-pixel copy answers questions of width and of
 * which letters exist, and a copy at RasterSize draws. Advances are measured on demand and cached
 * per pair of letters, while a raster is built afresh on each call. Both paths first replace a
 * letter that the font lacks with a question mark, so width and picture agree.
 */
#include "platform/ui/text/typeface.h"

#include "font_folder.h"
#include "platform/ui/text/utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cw {
namespace {

/// The font library measures in whole pixels, so letters are measured far larger than they are ever drawn.
constexpr int MeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontHandle OpenFont(const char* file, int size)
{
    const std::string path = std::string(FontFolder) + "/" + file;
    if (!TTF_WasInit())
        TTF_Init();
    FontHandle font(TTF_OpenFont(path.c_str(), size), TTF_CloseFont);
    if (!font)
        throw std::runtime_error("The font " + path + " cannot be opened: " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Width of `letters` between two bars, which keep overhanging ink out of the measure.
int FencedWidth(TTF_Font* font, const std::u32string& letters)
{
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(U"|" + letters + U"|").c_str(), &width, nullptr);
    return width;
}

// The pitch counts bytes and may exceed four times the width, so the row is found in bytes and
// only then indexed as 32-bit pixels. The surface must have 32 bits per pixel, as blended glyphs
// do.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkBounds(const SDL_Surface& surface)
{
    // SDL_UnionRect ignores an empty rectangle, so starting from zeros does not drag the corner
    // (0, 0) into the result. A surface with no ink gives a width and height of 0.
    SDL_Rect bounds{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (AlphaAt(surface, x, y) > 0)
                SDL_UnionRect(&bounds, &pixel, &bounds);
        }
    }
    return bounds;
}

}  // namespace

struct Typeface::Fonts {
    FontHandle measuring;
    FontHandle drawing;
};

Typeface::Typeface(const char* file)
    : fonts(std::make_unique<Fonts>(Fonts{OpenFont(file, MeasuringSize), OpenFont(file, RasterSize)}))
{}

// Defined here because the unique_ptr can only delete Fonts where that type is complete.
Typeface::~Typeface() = default;

Typeface& Typeface::Get(bool bold)
{
    // The first call opens both weights, whichever one it asks for.
    static Typeface boldFace("Quicksand-Bold.ttf");
    static Typeface mediumFace("Quicksand-Medium.ttf");
    return bold ? boldFace : mediumFace;
}

float Typeface::Advance(char32_t letter, char32_t next)
{
    // The key holds both letters, since kerning makes the advance depend on what follows.
    const auto [entry, isNew] = advances.try_emplace({letter, next});
    if (isNew)
        entry->second = Measure(letter, next);
    return entry->second;
}

float Typeface::Measure(char32_t letter, char32_t next) const
{
    // Measuring the pair and taking the second letter off again leaves the first one's advance with its kerning.
    const std::u32string rest = next ? std::u32string(1, Printable(next)) : std::u32string();
    // If "|AV|" measures 1900 pixels and "|V|" 1240, A advances (1900 - 1240) / 1000 = 0.66 em.
    // With no next letter, "||" is what gets subtracted.
    TTF_Font* font = fonts->measuring.get();
    return static_cast<float>(FencedWidth(font, Printable(letter) + rest) - FencedWidth(font, rest)) / MeasuringSize;
}

char32_t Typeface::Printable(char32_t letter) const
{
    return TTF_GlyphIsProvided32(fonts->measuring.get(), letter) ? letter : U'?';
}

GlyphRaster Typeface::Rasterize(char32_t letter) const
{
    TTF_Font* font = fonts->drawing.get();
    letter = Printable(letter);
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, letter, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // A letter that rises above the font's ascent pushes the baseline further down its surface.
    const int baselineRow = std::max(TTF_FontAscent(font), inkTop);
    const SDL_Rect ink = InkBounds(*surface);

    // The surface starts at the pen, or at the ink when that overhangs to the left, hence the min.
    // With the baseline at row 60 and ink 55 rows high from row 10, bottom is 60 - 10 - 55 = -5, a
    // descender of five pixels.
    GlyphRaster raster{{ink.w, ink.h, {}}, ink.x + std::min(inkLeft, 0), baselineRow - ink.y - ink.h};
    for (int y = ink.y + ink.h - 1; y >= ink.y; --y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x)
            raster.coverage.values.push_back(AlphaAt(*surface, x, y));
    }
    return raster;
}

}  // namespace cw
