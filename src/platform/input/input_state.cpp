/*
 * Holds the rules by which single key changes become one frame's picture of the input. A frame
 * starts with BeginFrame, which clears what lasts for one frame, goes on with SetKey for each
 * change, and ends with Smooth, which needs the final held keys. Held, taken, the mouse position
 * and the smoothed axes carry over from frame to frame.
 */
#include "platform/input/input_state.h"

namespace cw {
namespace {

constexpr float AxisPerPixel = 0.1f;
constexpr float AxisPerNotch = 0.1f;
constexpr float AxisSwingPerSecond = 3;

// None and numbers past the last button fail here, which keeps the bitset index valid in both
// reading and writing.
bool InRange(KeyCode key)
{
    return static_cast<int>(key) > 0 && static_cast<int>(key) < KeyCodeLimit;
}

float Swing(float value, float target, float seconds)
{
    // Reversing starts from rest, or a change of direction would feel late.
    if (value * target < 0)
        value = 0;
    // At 60 frames a second the step is 0.05, so going from 0 to 1 takes 20 frames. The clamp
    // lands on the target without overshooting.
    const float step = AxisSwingPerSecond * seconds;
    return std::clamp(target, value - step, value + step);
}

}  // namespace

bool InputState::KeySet::Contains(KeyCode key) const
{
    return InRange(key) && keys[static_cast<size_t>(key)];
}

void InputState::KeySet::Set(KeyCode key, bool member)
{
    if (InRange(key))
        keys[static_cast<size_t>(key)] = member;
}

InputState::KeySet InputState::KeySet::Without(const KeySet& other) const
{
    KeySet result = *this;
    result.keys &= ~other.keys;
    return result;
}

InputState::KeySet InputState::KeySet::Within(const KeySet& other) const
{
    KeySet result = *this;
    result.keys &= other.keys;
    return result;
}

void InputState::BeginFrame()
{
    // A taken press ends with the frame of its release.
    taken = taken.Within(held);
    pressed = {};
    released = {};
    mouseDelta = {};
    scroll = 0;
    text.clear();
}

void InputState::SetKey(KeyCode key, bool down)
{
    // Repeating the state a key already has is ignored, so pressed and released record real
    // changes only.
    if (held.Contains(key) == down)
        return;
    held.Set(key, down);
    (down ? pressed : released).Set(key, true);
}

void InputState::ReleaseAll()
{
    // Going through SetKey gives every key that was held a release that the game can see.
    for (const KeyCode key : AllKeyCodes())
        SetKey(key, false);
}

void InputState::Smooth(float seconds)
{
    smoothedMove.x = Swing(smoothedMove.x, RawAxis(InputAxis::Horizontal), seconds);
    smoothedMove.y = Swing(smoothedMove.y, RawAxis(InputAxis::Vertical), seconds);
}

float InputState::RawAxis(InputAxis axis) const
{
    // Two keys for the same direction count once, and opposite directions cancel out: D with the
    // right arrow is 1, D with A is 0.
    const auto either = [this](KeyCode a, KeyCode b) { return held.Contains(a) || held.Contains(b) ? 1.0f : 0.0f; };
    switch (axis) {
    case InputAxis::Horizontal:
        return either(KeyCode::D, KeyCode::RightArrow) - either(KeyCode::A, KeyCode::LeftArrow);
    case InputAxis::Vertical:
        return either(KeyCode::W, KeyCode::UpArrow) - either(KeyCode::S, KeyCode::DownArrow);
    case InputAxis::MouseX:
        return mouseDelta.x * AxisPerPixel;
    case InputAxis::MouseY:
        return mouseDelta.y * AxisPerPixel;
    case InputAxis::Scroll:
        return scroll * AxisPerNotch;
    }
    return 0;
}

}  // namespace cw
