#pragma once

#include <span>
#include <string_view>

namespace cw {

struct EnumDescription;

/// A key or a mouse button. The numbers are stored in players' preferences, so they never change.
/// A number that has no name here is harmless: it reads as a key that is never pressed.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab, Clear = 12, Return, Pause = 19, Escape = 27, Space = 32, Quote = 39, Comma = 44,
    Minus, Period, Slash, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96, A, B, C, D, E, F, G, H,
    I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127, Keypad0 = 256, Keypad1, Keypad2, Keypad3,
    Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus,
    KeypadPlus, KeypadEnter, KeypadEquals, UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp,
    PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, NumLock = 300, CapsLock,
    ScrollLock, RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt, RightMeta, LeftMeta,
    Print = 316, Menu = 319, Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
};
// clang-format on

/// One more than the highest key code.
inline constexpr int KeyCodeLimit = static_cast<int>(KeyCode::Mouse6) + 1;

/// Every key code, `None` included, in ascending order.
std::span<const KeyCode> AllKeyCodes();

/// The enumerator's name, such as "Alpha1" or "F"; empty for a number that is no key.
std::string_view KeyCodeName(KeyCode key);

EnumDescription DescribeEnum(KeyCode);

}  // namespace cw
