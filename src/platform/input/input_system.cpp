/*
 * Runs the input phase of each frame: clear the old frame, collect events from the device behind
 * any injected or left over, and apply them in order until one has to wait. The rest stay queued
 * for a later frame. The cursor goes the other way, from the game's wish to the device at the end
 * of the frame.
 */
#include "platform/input/input_system.h"

#include "platform/scene/application.h"
#include "platform/scene/time.h"

#include <utility>

namespace cw {

InputSystem::InputSystem(std::unique_ptr<InputDevice> device) : device(std::move(device)) {}

void InputSystem::Sample()
{
    state.BeginFrame();
    device->Poll(events);
    // Stopping at the first event that must wait also holds back everything behind it, which keeps
    // the order intact.
    while (!events.empty() && !MustWaitForNextFrame(events.front())) {
        const InputEvent event = std::move(events.front());
        events.pop_front();
        std::visit([this](const auto& happened) { Apply(happened); }, event);
    }
    state.Smooth(Time::UnscaledDeltaTime());
}

/// A tap shorter than a frame is spread over two, so that no press is lost and clicks keep their places.
bool InputSystem::MustWaitForNextFrame(const InputEvent& event) const
{
    // Down, up and down again in a single poll take three frames, one change in each.
    if (const auto* key = std::get_if<KeyEvent>(&event))
        return (key->down ? state.released : state.pressed).Contains(key->key);
    // A move after a click waits too, so the click is seen with the mouse where it happened.
    if (std::holds_alternative<MouseMoveEvent>(event) && cursor.mode != CursorLockMode::Locked)
        return state.pressed.Contains(KeyCode::Mouse0) || state.released.Contains(KeyCode::Mouse0);
    // Losing focus releases every key, which would put a press and its release in the same frame.
    return std::holds_alternative<FocusEvent>(event) && state.pressed.Any();
}

void InputSystem::Apply(const KeyEvent& event)
{
    state.SetKey(event.key, event.down);
}

void InputSystem::Apply(const MouseMoveEvent& event)
{
    // A locked cursor's motion keeps arriving while the player works in another window.
    if (focused)
        state.mouseDelta += event.delta;
    if (cursor.mode != CursorLockMode::Locked)
        state.mousePosition = event.position;
}

void InputSystem::Apply(const ScrollEvent& event)
{
    state.scroll += event.notches;
}

void InputSystem::Apply(const TextEvent& event)
{
    state.text += event.text;
}

void InputSystem::Apply(const FocusEvent& event)
{
    focused = event.focused;
    if (!focused)
        state.ReleaseAll();
    Application::SetPaused(!focused);
}

void InputSystem::Apply(const CloseEvent&)
{
    Application::Quit();
}

void InputSystem::UpdateCursor()
{
    // The exchange stores the new wish and hands back the old one, so the device is called only
    // when something changed.
    if (std::exchange(appliedCursor, cursor) != cursor)
        device->SetCursor(cursor.mode, cursor.visible);
}

}  // namespace cw
