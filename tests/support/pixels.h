#pragma once

#include "platform/rendering/bitmap.h"
#include "platform/rendering/camera.h"

#include <gmock/gmock.h>

namespace cw {

inline void PrintTo(const Pixel& pixel, std::ostream* out)
{
    *out << Format("rgb({}, {}, {})", pixel.r, pixel.g, pixel.b);
}

/// EXPECT_THAT(pixel, IsColor(255, 0, 0)), give or take rounding.
MATCHER_P3(IsColor, r, g, b, "")
{
    constexpr int tolerance = 3;
    return std::abs(arg.r - r) <= tolerance && std::abs(arg.g - g) <= tolerance && std::abs(arg.b - b) <= tolerance;
}

/// Where the main camera shows a point of the world.
inline Pixel PixelAt(const Bitmap& frame, Vector3 point)
{
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(point);
    return frame.At(Mathf::FloorToInt(onScreen.x), Mathf::FloorToInt(onScreen.y));
}

}  // namespace cw
