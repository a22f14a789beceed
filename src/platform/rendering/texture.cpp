/*
 * Holds a picture in memory and tracks which rows the device has yet to fetch. SetPixels widens
 * the range of changed rows, and TakeChangedRows returns it and empties it. Icons arrive through
 * FromSvg, which spreads colour into their invisible pixels before the texture is made.
 */
#include "platform/rendering/texture.h"

#include "platform/scene/log.h"
#include "platform/scene/node.h"

#include <utility>

namespace cw {
namespace {

constexpr int IconSize = 256;

// Sides below 1 become 1, so there is at least one pixel. The cast makes the product a size_t
// before it can overflow an int.
Bitmap BlankBitmap(int width, int height)
{
    Bitmap bitmap{std::max(width, 1), std::max(height, 1)};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    return bitmap;
}

/// Filtering mixes in the colour of invisible pixels too. Left black, they would give every shape a dark fringe.
void BleedIntoInvisiblePixels(Bitmap& bitmap)
{
    const int count = static_cast<int>(bitmap.pixels.size());
    std::vector<bool> colored(count);
    std::vector<int> front;
    for (int i = 0; i < count; ++i)
        if ((colored[i] = bitmap.pixels[i].a > 0))
            front.push_back(i);

    // Spreads outwards in breadth, so colour comes from a pixel reached early. The loop uses an
    // index because `front` grows meanwhile. If every pixel is invisible, `front` is empty and the
    // picture stays unchanged.
    for (size_t next = 0; next < front.size(); ++next) {
        const int from = front[next];
        for (const int to : {from - 1, from + 1, from - bitmap.width, from + bitmap.width}) {
            if (to < 0 || to >= count || colored[to])
                continue;
            // Marked before it is queued, so no pixel enters `front` twice and the loop ends.
            colored[to] = true;
            bitmap.pixels[to] = bitmap.pixels[from];
            bitmap.pixels[to].a = 0;
            front.push_back(to);
        }
    }
}

}  // namespace

Texture::Texture(int width, int height) : Texture(BlankBitmap(width, height), Mipmaps::No) {}

// All rows count as changed at first, so the first TakeChangedRows covers the whole picture.
// Height reads the member, which is set before `changed`.
Texture::Texture(Bitmap bitmap, Mipmaps mipmaps) : bitmap(std::move(bitmap)), mipmaps(mipmaps), changed{0, Height()} {}

std::unique_ptr<Texture> Texture::FromSvg(const std::string& name, std::string_view document)
{
    std::optional<Bitmap> bitmap = Bitmap::FromSvg(document, IconSize);
    if (!bitmap)
        throw DataError(Format("The icon {} is not an SVG picture that can be drawn", name));
    BleedIntoInvisiblePixels(*bitmap);
    return std::make_unique<Texture>(std::move(*bitmap), Mipmaps::Yes);
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Pixel> pixels)
{
    // Subtracts from the texture's size rather than adding x and width, a sum that could overflow.
    const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= Width() - x && height <= Height() - y;
    if (!fits || pixels.size() != static_cast<size_t>(width) * height)
        throw std::out_of_range("A block of pixels does not fit its texture");
    if (pixels.empty())
        return;

    for (int row = 0; row < height; ++row)
        std::ranges::copy(pixels.subspan(static_cast<size_t>(row) * width, width), &bitmap.At(x, y + row));
    // Equal ends mean that nothing is pending. Otherwise one range covers both writes: rows 2 to 4
    // and then 6 to 8 give 2 to 8, including the untouched rows between.
    const bool first = changed.begin == changed.end;
    changed = {first ? y : std::min(changed.begin, y), std::max(changed.end, y + height)};
}

Texture::Rows Texture::TakeChangedRows() const
{
    return std::exchange(changed, {});
}

}  // namespace cw
