#pragma once

#include "platform/input/input.h"
#include "platform/input/input_event.h"

#include <deque>
#include <memory>

namespace cw {

/// Where input comes from. This base is the device of a run with no window: it reports nothing.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    /// Appends what has happened since the last call.
    virtual void Poll(std::deque<InputEvent>& /*events*/) {}
    virtual void SetCursor(CursorLockMode /*mode*/, bool /*visible*/) {}
};

/// The keyboard and mouse of the game's window. It must not be polled before the window is open.
std::unique_ptr<InputDevice> MakeWindowInputDevice();

}  // namespace cw
