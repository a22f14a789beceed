/*
 * Writes pictures as PNG and draws SVG documents into them through SDL. Both directions copy row
 * by row and flip, as a bitmap starts at its bottom row.
 */
#include "platform/rendering/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace cw {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Surfaces keep their top row first.
void* RowFromBottom(const SDL_Surface& surface, int y)
{
    // With a height of 4, y = 0 gives row 3 and y = 3 gives row 0. The pitch is used because a row
    // may be padded beyond its pixels.
    return static_cast<std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

bool Bitmap::SavePng(const std::filesystem::path& file) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (pixels.empty() || !surface)
        return false;
    for (int y = 0; y < height; ++y)
        std::memcpy(RowFromBottom(*surface, y), &At(0, y), width * sizeof(Pixel));
    return IMG_SavePNG(surface.get(), file.string().c_str()) == 0;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document, int size)
{
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!stream)
        return std::nullopt;
    const Surface surface(IMG_LoadSizedSVG_RW(stream, size, size), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here whether or not the drawing
    // succeeded.
    SDL_RWclose(stream);
    // The copy below reads the memory directly as Pixel, which fits only this byte order.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->w == 0)
        return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, std::vector<Pixel>(static_cast<size_t>(surface->w * surface->h))};
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(static_cast<const Pixel*>(RowFromBottom(*surface, y)), bitmap.width, &bitmap.At(0, y));
    return bitmap;
}

}  // namespace cw
