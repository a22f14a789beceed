/*
 * Translates SDL's events into the game's own input events. Polling empties SDL's queue and
 * appends to the caller's, and one SDL event may yield none, one or several of them. Keys are
 * translated by scancode and mouse positions are turned into pixels counted from the bottom left.
 * Cursor settings go directly to SDL.
 */
#include "platform/input/input_device.h"

#include <SDL.h>

namespace cw {
namespace {

// Works only where both numberings run in step, such as A to Z: the scancode two after A gives C.
KeyCode Offset(KeyCode first, int steps)
{
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

// Holds the keys that the ranges in TranslateKey do not cover. A key in neither place becomes
// None, which is later ignored.
constexpr std::pair<SDL_Scancode, KeyCode> SingleKeys[] = {
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_CLEAR, KeyCode::Clear},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_F13, KeyCode::F13},
    {SDL_SCANCODE_F14, KeyCode::F14},
    {SDL_SCANCODE_F15, KeyCode::F15},
    {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::NumLock},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RGUI, KeyCode::RightMeta},
    {SDL_SCANCODE_LGUI, KeyCode::LeftMeta},
    {SDL_SCANCODE_PRINTSCREEN, KeyCode::Print},
    {SDL_SCANCODE_APPLICATION, KeyCode::Menu},
};

/// Keys go by their place on the keyboard, so that W, A, S and D sit together on every layout.
KeyCode TranslateKey(SDL_Scancode code)
{
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Offset(KeyCode::A, code - SDL_SCANCODE_A);
    // SDL puts 0 after 9 while KeyCode puts it before 1, so 0 cannot be part of this run and has
    // its own entry in the table. The keypad digits are split in the same way.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return Offset(KeyCode::Keypad1, code - SDL_SCANCODE_KP_1);
    // SDL's codes for F13 and up do not follow on from F12, so the run stops here.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Offset(KeyCode::F1, code - SDL_SCANCODE_F1);
    for (const auto& [scancode, key] : SingleKeys) {
        if (scancode == code)
            return key;
    }
    return KeyCode::None;
}

// SDL numbers the buttons left, middle, right, while KeyCode has right before middle, so those two
// are swapped by hand. The side buttons keep their order: SDL's button 4 becomes Mouse3.
KeyCode TranslateButton(int button)
{
    if (button == SDL_BUTTON_RIGHT)
        return KeyCode::Mouse1;
    if (button == SDL_BUTTON_MIDDLE)
        return KeyCode::Mouse2;
    return Offset(KeyCode::Mouse0, button - SDL_BUTTON_LEFT);
}

/// Window coordinates run down from the top, and on a dense display are coarser than pixels.
Vector2 ToPixels(Uint32 windowId, int x, int y)
{
    // These values stand if the window no longer exists; they give a density of 1.
    int width = 1, height = 1, pixelWidth = 1, pixelHeight = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &width, &height);
        SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    }
    const float density = static_cast<float>(pixelHeight) / static_cast<float>(std::max(height, 1));
    // The bottom row becomes 0. In a window 600 units high with 1200 pixels, the density is 2, so
    // y = 599 gives 0 and y = 0 gives 1198.
    return {static_cast<float>(x) * density, static_cast<float>(height - 1 - y) * density};
}

void AddKey(const SDL_KeyboardEvent& event, std::deque<InputEvent>& events)
{
    const KeyCode key = TranslateKey(event.keysym.scancode);
    const bool down = event.state == SDL_PRESSED;
    // A key held down repeats as text but not as a press: holding backspace gives one KeyEvent and
    // a "\b" for each repeat.
    if (!event.repeat)
        events.emplace_back(KeyEvent{key, down});
    // SDL's text events carry no backspace or return, so their characters are added here.
    if (down && key == KeyCode::Backspace)
        events.emplace_back(TextEvent{"\b"});
    if (down && (key == KeyCode::Return || key == KeyCode::KeypadEnter))
        events.emplace_back(TextEvent{"\n"});
}

void Add(const SDL_Event& event, std::deque<InputEvent>& events)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        AddKey(event.key, events);
        break;
    case SDL_TEXTINPUT:
        // The text is copied into a string of its own, since the SDL event is overwritten by the
        // next poll.
        events.emplace_back(TextEvent{event.text.text});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes in ahead of the button, so the click is applied where it happened. Its
        // empty delta keeps the mouse axes from counting movement that motion events report.
        events.emplace_back(MouseMoveEvent{ToPixels(event.button.windowID, event.button.x, event.button.y), {}});
        events.emplace_back(KeyEvent{TranslateButton(event.button.button), event.button.state == SDL_PRESSED});
        break;
    case SDL_MOUSEMOTION:
        // SDL's y grows downwards, so the vertical movement is negated to make up positive.
        events.emplace_back(
            MouseMoveEvent{ToPixels(event.motion.windowID, event.motion.x, event.motion.y),
                           {static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)}});
        break;
    case SDL_MOUSEWHEEL:
        // The precise value keeps the fractions of a notch that smooth wheels and touchpads
        // report.
        events.emplace_back(ScrollEvent{event.wheel.preciseY});
        break;
    case SDL_WINDOWEVENT:
        // Other window events, such as moving or resizing, add nothing to the queue.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            events.emplace_back(FocusEvent{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    case SDL_QUIT:
        events.emplace_back(CloseEvent{});
        break;
    }
}

class WindowInputDevice final : public InputDevice {
public:
    void Poll(std::deque<InputEvent>& events) override
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Add(event, events);
    }

    void SetCursor(CursorLockMode mode, bool visible) override
    {
        // Relative mode hides the cursor and goes on reporting movement even where a free cursor
        // would stop at an edge. Each call sets both relative mode and, if there is a current
        // window, the grab, so changing from one mode to another undoes the earlier one.
        SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        if (SDL_Window* window = SDL_GL_GetCurrentWindow())
            SDL_SetWindowMouseGrab(window, mode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
};

}  // namespace

std::unique_ptr<InputDevice> MakeWindowInputDevice()
{
    return std::make_unique<WindowInputDevice>();
}

}  // namespace cw
