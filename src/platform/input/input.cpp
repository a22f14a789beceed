/*
 * Answers the game's questions about input from the one state that InputSystem holds for the
 * current frame. Key queries leave out keys whose press was taken, and the mouse button queries
 * are key queries under another number. Cursor setters only record a wish in InputSystem, so a
 * getter returns the new value at once.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

namespace cw {
namespace {

const InputState& State()
{
    return InputSystem::Get().State();
}

// Button 1 becomes Mouse1. A negative button becomes None, which no key set ever contains, so it
// reads as up.
KeyCode MouseKey(int button)
{
    return button >= 0 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button) : KeyCode::None;
}

}  // namespace

bool Input::GetKey(KeyCode key)
{
    return State().held.Contains(key) && !State().taken.Contains(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    return State().pressed.Contains(key) && !State().taken.Contains(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    return State().released.Contains(key) && !State().taken.Contains(key);
}

void Input::TakePress(KeyCode key)
{
    // A key released in this frame is no longer held; marking it as taken now would hide that
    // release from everyone else.
    if (State().held.Contains(key))
        InputSystem::Get().TakePress(key);
}

bool Input::IsPressTaken(KeyCode key)
{
    // The taken mark outlasts the release until the next frame begins, so the held test is what
    // turns this false on time.
    return State().held.Contains(key) && State().taken.Contains(key);
}

bool Input::GetMouseButton(int button)
{
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button)
{
    return GetKeyDown(MouseKey(button));
}

bool Input::AnyKey()
{
    return State().held.Without(State().taken).Any();
}

bool Input::AnyKeyDown()
{
    return State().pressed.Without(State().taken).Any();
}

float Input::GetAxis(InputAxis axis)
{
    if (axis == InputAxis::Horizontal)
        return State().smoothedMove.x;
    if (axis == InputAxis::Vertical)
        return State().smoothedMove.y;
    return GetAxisRaw(axis);
}

float Input::GetAxisRaw(InputAxis axis)
{
    return State().RawAxis(axis);
}

Vector2 Input::MousePosition()
{
    return State().mousePosition;
}

float Input::MouseScrollDelta()
{
    return State().scroll;
}

const std::string& Input::InputString()
{
    return State().text;
}

CursorLockMode Cursor::LockState()
{
    return InputSystem::Get().cursor.mode;
}

void Cursor::SetLockState(CursorLockMode mode)
{
    InputSystem::Get().cursor.mode = mode;
}

bool Cursor::Visible()
{
    return InputSystem::Get().cursor.visible;
}

void Cursor::SetVisible(bool visible)
{
    InputSystem::Get().cursor.visible = visible;
}

}  // namespace cw
