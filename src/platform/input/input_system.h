#pragma once

#include "platform/input/input_device.h"
#include "platform/input/input_state.h"
#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"

namespace cw {

/// Turns the device's events into each frame's input. Game code reads it through `Input` and `Cursor`.
class InputSystem : public Service<InputSystem> {
public:
    struct CursorWish {
        CursorLockMode mode = CursorLockMode::None;
        bool visible = true;

        bool operator==(const CursorWish&) const = default;
    };

    /// What the game wants of the cursor; the device follows at the end of the frame.
    CursorWish cursor;

    explicit InputSystem(std::unique_ptr<InputDevice> device);

    const InputState& State() const { return state; }

    /// Queues an event for the next frame, just as if the device had reported it.
    void Inject(InputEvent event) { events.push_back(std::move(event)); }
    /// See Input::TakePress.
    void TakePress(KeyCode key) { state.taken.Set(key, true); }

private:
    void Sample();
    bool MustWaitForNextFrame(const InputEvent& event) const;
    void Apply(const KeyEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const ScrollEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const FocusEvent& event);
    void Apply(const CloseEvent& event);
    void UpdateCursor();

    std::unique_ptr<InputDevice> device;
    std::deque<InputEvent> events;
    InputState state;
    CursorWish appliedCursor;
    bool focused = true;
    LoopSystem sampling{Phase::Input, [this] { Sample(); }};
    LoopSystem cursorUpdate{Phase::EndOfFrame, [this] { UpdateCursor(); }};
};

}  // namespace cw
