#pragma once

#include "platform/rendering/device/display.h"

#include <string>

struct SDL_Window;

namespace cw {

/// The game's window and its OpenGL context, which stays current on the thread that made it.
class GlWindow final : public Display {
public:
    /// Throws GraphicsUnavailable when there is no display or no OpenGL 4.5.
    explicit GlWindow(const std::string& title);
    ~GlWindow() override;

    Vector2Int Size() const override;
    Resolution Desktop() const override;
    int DisplayCount() const override;
    bool IsMinimized() const override;
    void Resize(Vector2Int newSize, WindowMode newMode) override;
    void SetVSyncCount(int count) override;

    /// Shows the picture held by a framebuffer, stretched over the window.
    void Present(unsigned framebuffer, Vector2Int size);

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;  ///< Pictures are drawn but never shown, so any size will do.

    void Close();
    [[noreturn]] void Fail(const char* sentence);
};

}  // namespace cw
