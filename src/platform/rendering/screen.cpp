/*
 * Forwards window and timing calls to the display of the current graphics device and keeps no
 * state of its own. The display is looked up anew on each call, so no reference to it outlives the
 * call. Setters bring their input into range before passing it on.
 */
#include "platform/rendering/screen.h"

#include "platform/rendering/device/graphics_device.h"
#include "platform/rendering/graphics.h"

namespace cw::Screen {
namespace {

constexpr int LargestSide = 8192;

Display& Current()
{
    return Graphics::Device().GetDisplay();
}

}  // namespace

Vector2Int Size()
{
    return Current().Size();
}

int Width()
{
    return Size().x;
}

int Height()
{
    return Size().y;
}

WindowMode Mode()
{
    return Current().Mode();
}

bool IsMinimized()
{
    return Current().IsMinimized();
}

// Clamps each side on its own, so the shape may change: 0 x 10000 becomes 1 x 8192.
void SetResolution(int width, int height, WindowMode mode)
{
    Current().Resize({std::clamp(width, 1, LargestSide), std::clamp(height, 1, LargestSide)}, mode);
}

Resolution CurrentResolution()
{
    return Current().Desktop();
}

int DisplayCount()
{
    return Current().DisplayCount();
}

int VSyncCount()
{
    return Current().VSyncCount();
}

void SetVSyncCount(int count)
{
    Current().SetVSyncCount(std::max(count, 0));
}

int TargetFrameRate()
{
    return Current().targetFrameRate;
}

// Negative rates become 0, which means no limit.
void SetTargetFrameRate(int framesPerSecond)
{
    Current().targetFrameRate = std::max(framesPerSecond, 0);
}

}  // namespace cw::Screen
