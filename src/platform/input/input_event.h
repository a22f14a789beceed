#pragma once

#include "platform/input/key_code.h"
#include "platform/math/vector.h"

#include <string>
#include <variant>

namespace cw {

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
};

struct MouseMoveEvent {
    Vector2 position;  ///< Pixels from the bottom left.
    Vector2 delta;     ///< Pixels, y up.
};

struct ScrollEvent {
    float notches = 0;
};

struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool focused = false;
};

/// The player closed the window.
struct CloseEvent {};

/// One thing that the player did, as a device or a test reports it.
using InputEvent = std::variant<KeyEvent, MouseMoveEvent, ScrollEvent, TextEvent, FocusEvent, CloseEvent>;

}  // namespace cw
