#pragma once

#include "platform/math/vector.h"

namespace cw {

enum class WindowMode { Windowed = 0, ExclusiveFullScreen = 1, FullScreenWindow = 2 };

struct Resolution {
    int width = 0;
    int height = 0;
    float refreshRate = 0;  ///< Hertz; 0 when the display does not tell.
};

/// The game's window. Screen positions are in pixels from its lower left corner. Without a visible window the display
/// is an imaginary one of 1280 x 720 at 60 Hz, and the window takes any size it is given.
namespace Screen {

Vector2Int Size();
int Width();
int Height();
WindowMode Mode();
/// Nothing is drawn while the window is minimized.
bool IsMinimized();
/// Sizes are brought into the range that can be drawn.
void SetResolution(int width, int height, WindowMode mode);

/// The desktop's own mode on the display that holds the window.
Resolution CurrentResolution();
int DisplayCount();

/// How many refreshes of the display each frame waits for; 0 for none.
int VSyncCount();
void SetVSyncCount(int count);
/// The most frames a second that the real-time loop should run; 0 for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Screen
}  // namespace cw
