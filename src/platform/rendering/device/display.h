#pragma once

#include "platform/rendering/screen.h"

namespace cw {

/// What Screen talks to. This base is a display that exists only as numbers; a real window overrides it.
class Display {
public:
    int targetFrameRate = 0;
    float assumedRefreshRate = 60;  ///< Hertz. Reported when there is no real display to ask.

    virtual ~Display() = default;

    virtual Vector2Int Size() const { return size; }
    virtual Resolution Desktop() const { return {defaultSize.x, defaultSize.y, assumedRefreshRate}; }
    virtual int DisplayCount() const { return 1; }
    virtual bool IsMinimized() const { return false; }
    virtual void Resize(Vector2Int newSize, WindowMode newMode);
    virtual void SetVSyncCount(int count) { vSyncCount = count; }

    WindowMode Mode() const { return mode; }
    int VSyncCount() const { return vSyncCount; }

protected:
    static constexpr Vector2Int defaultSize{1280, 720};

private:
    Vector2Int size = defaultSize;
    WindowMode mode = WindowMode::Windowed;
    int vSyncCount = 0;
};

inline void Display::Resize(Vector2Int newSize, WindowMode newMode)
{
    size = newSize;
    mode = newMode;
}

}  // namespace cw
