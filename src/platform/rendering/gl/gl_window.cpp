/*
 * Opens an SDL window with an OpenGL 4.5 core context and shows finished pictures in it. Rendering
 * happens in other framebuffers; Present copies the result to the window's own and swaps. With a
 * windowless driver, size and desktop come from the Display base class, and Present only waits.
 * Failure during construction goes through Fail once SDL's video is up, since the destructor does
 * not run for an object whose constructor threw.
 */
#include "platform/rendering/gl/gl_window.h"

#include "platform/rendering/gl/gl_object.h"
#include "platform/rendering/graphics.h"

#include <SDL.h>

namespace cw {
namespace {

constexpr const char* NoDisplay = "Critterworks found no display to open its window on (--headless runs without one).";
constexpr const char* NoOpenGl = "Critterworks needs OpenGL 4.5, which this computer's graphics driver does not offer.";
constexpr Vector2Int SmallestWindow{320, 180};

bool NamesWindowlessDriver(const char* name)
{
    // A string_view must not be built from null, which SDL returns for a missing driver or hint.
    const std::string_view driver = name ? name : "";
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

GlWindow::GlWindow(const std::string& title)
{
    // Nothing has been set up yet, so this throws directly instead of going through Fail.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsUnavailable(NoDisplay);
    // SDL falls back to a windowless driver by itself, which would leave the player with a game they cannot see.
    offscreen = NamesWindowlessDriver(SDL_GetCurrentVideoDriver());
    // A windowless driver is accepted only if the hint asked for one by name.
    if (offscreen && !NamesWindowlessDriver(SDL_GetHint(SDL_HINT_VIDEODRIVER)))
        Fail(NoDisplay);

    // SDL reads these attributes when it creates the window and the context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The window only receives a copied colour picture, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultSize.x,
                              defaultSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    // epoxy reports the version as major times ten plus minor, so 45 means 4.5. It needs the
    // context that was just made current.
    if (!context || epoxy_gl_version() < 45)
        Fail(NoOpenGl);
    SDL_SetWindowMinimumSize(window, SmallestWindow.x, SmallestWindow.y);
    // The swap interval belongs to the current context, so this cannot come earlier.
    SetVSyncCount(0);
}

GlWindow::~GlWindow()
{
    Close();
}

Vector2Int GlWindow::Size() const
{
    if (offscreen)
        return Display::Size();
    Vector2Int size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // Keeps each side at least one pixel, so that callers never get an empty size.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

Resolution GlWindow::Desktop() const
{
    SDL_DisplayMode mode;
    // SDL gives a negative index when it cannot tell the display; the first one is used then.
    if (offscreen || SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode) != 0)
        return Display::Desktop();
    return {mode.w, mode.h, static_cast<float>(mode.refresh_rate)};
}

int GlWindow::DisplayCount() const
{
    return std::max(SDL_GetNumVideoDisplays(), 0);
}

bool GlWindow::IsMinimized() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void GlWindow::Resize(Vector2Int newSize, WindowMode newMode)
{
    // Every scene applies the stored settings again, which must not make the window flicker or jump.
    const bool unchanged = newMode == Mode() && newSize == Size();
    // The base class is told even when the window itself is left alone. The comparison above has
    // to come before this, as it needs the old mode.
    Display::Resize(newSize, newMode);
    if (offscreen || unchanged)
        return;

    // Full screen is left first, so that the new size and position apply to an ordinary window.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, newSize.x, newSize.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (newMode == WindowMode::Windowed)
        return;
    // If exclusive full screen is refused, the window covers the desktop in its current resolution
    // instead.
    if (newMode == WindowMode::FullScreenWindow || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::SetVSyncCount(int count)
{
    Display::SetVSyncCount(count);
    SDL_GL_SetSwapInterval(count);
}

void GlWindow::Present(unsigned framebuffer, Vector2Int size)
{
    if (offscreen) {
        // With nothing to swap, only waiting keeps frames from piling up in the driver.
        glFinish();
        return;
    }
    const Vector2Int windowSize = Size();
    // Some drivers look at the window's size only when it is given a viewport, and would keep the old buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glBlitNamedFramebuffer(framebuffer, 0, 0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                           GL_NEAREST);
    SDL_GL_SwapWindow(window);
}

void GlWindow::Close()
{
    // The OpenGL objects are dealt with before their context goes, and the context before its
    // window.
    GlObject::ForgetAll();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Fail(const char* sentence)
{
    Close();
    throw GraphicsUnavailable(sentence);
}

}  // namespace cw
