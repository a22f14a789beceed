#pragma once

#include "platform/input/key_code.h"
#include "platform/math/vector.h"

#include <string>

namespace cw {

enum class InputAxis {
    Horizontal,  ///< A and D or the arrows: -1 is left, 1 right.
    Vertical,    ///< S and W or the arrows: -1 is back, 1 forward.
    MouseX,      ///< 0.1 for each pixel moved right in this frame.
    MouseY,      ///< 0.1 for each pixel moved up in this frame.
    Scroll,      ///< 0.1 for each notch turned away from the player in this frame.
};

/// The keyboard and mouse as they were when the frame began. Presses and releases hold for the whole frame, and a key
/// is never both pressed and released in one.
///
/// A press may be taken by whatever it was meant for: from then on, until its key is released, that key reads as up,
/// and its release goes unseen. So one click does one thing.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// Takes the press of a key that is held, for the caller alone. Does nothing for a key that is up.
    static void TakePress(KeyCode key);
    /// Whether the key is still held after its press was taken; false from the frame of its release. For the one
    /// that took it.
    static bool IsPressTaken(KeyCode key);

    /// Buttons are 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);

    /// Mouse buttons count as keys.
    static bool AnyKey();
    static bool AnyKeyDown();

    /// The keyboard axes take a third of a second to swing; the others are the same as raw.
    static float GetAxis(InputAxis axis);
    static float GetAxisRaw(InputAxis axis);

    /// Pixels from the window's bottom left corner. It stands still while the cursor is locked.
    static Vector2 MousePosition();
    /// Notches turned in this frame, positive away from the player.
    static float MouseScrollDelta();

    /// The UTF-8 text typed in this frame, with '\b' for backspace and '\n' for return.
    static const std::string& InputString();
};

/// A confined cursor moves freely but cannot leave the window.
enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    /// A locked cursor is hidden and cannot leave the window; the mouse axes go on reporting.
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
    static bool Visible();
    static void SetVisible(bool visible);
};

}  // namespace cw
