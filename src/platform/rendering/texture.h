#pragma once

#include "platform/rendering/bitmap.h"
#include "platform/rendering/device/device_cache.h"
#include "platform/scene/object.h"

#include <span>

namespace cw {

/// A picture that shaders sample, smoothly filtered and clamped at its edges; v = 0 is its bottom row.
/// content/icons/coin.svg is the texture "coin".
class Texture final : public Asset {
public:
    /// Mipmaps keep a picture calm when it is drawn much smaller than it is.
    enum class Mipmaps { No, Yes };

    /// Transparent at first.
    Texture(int width, int height);
    Texture(Bitmap bitmap, Mipmaps mipmaps);
    /// Throws a DataError for a document that cannot be drawn.
    static std::unique_ptr<Texture> FromSvg(const std::string& name, std::string_view document);

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    const Bitmap& Pixels() const { return bitmap; }
    bool HasMipmaps() const { return mipmaps == Mipmaps::Yes; }
    /// Replaces a block, given bottom row first. Throws when it does not fit or `pixels` has another size.
    void SetPixels(int x, int y, int width, int height, std::span<const Pixel> pixels);

    struct Rows {
        int begin = 0;
        int end = 0;
    };
    /// For the device: the rows written since the last call.
    Rows TakeChangedRows() const;
    DeviceCache deviceCache;

private:
    Bitmap bitmap;
    Mipmaps mipmaps;
    mutable Rows changed;
};

}  // namespace cw
