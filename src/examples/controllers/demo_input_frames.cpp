/*
 * Fills the input frames, with the overload chosen by the frame's type. The larger frames build on
 * the smaller: each overload casts its frame to the base type, lets that overload fill the shared
 * part, and then adds its own keys. Axes and camera come from the caller, and the keys from the
 * keyboard as it stands in this frame.
 */
#include "examples/controllers/demo_input_frames.h"

#include "platform/input/input.h"

namespace cw {
namespace {

constexpr KeyCode JumpKey = KeyCode::Space;
constexpr KeyCode CrouchKey = KeyCode::C;
constexpr KeyCode InteractKey = KeyCode::E;
constexpr KeyCode AbilityKey = KeyCode::Q;

}  // namespace

void ReadFrame(DemoRootMotionInputFrame& frame, const CharacterInputFrame& move)
{
    frame = {move.forwardAxis, move.rightAxis};
}

void ReadFrame(DemoMoveInputFrame& frame, const CharacterInputFrame& move)
{
    frame = {{move.forwardAxis, move.rightAxis}, move.cameraRotation};
}

void ReadFrame(DemoJumpInputFrame& frame, const CharacterInputFrame& move)
{
    // The cast selects the overload for the base part. Without it the call would pick this same
    // function and recurse without end.
    ReadFrame(static_cast<DemoMoveInputFrame&>(frame), move);
    frame.jumpPressed = Input::GetKeyDown(JumpKey);
}

void ReadFrame(CharacterInputFrame& frame, const CharacterInputFrame& move)
{
    // This overwrites the whole frame, key flags included, so the keys must be read after it.
    frame = move;
    frame.jumpPressed = Input::GetKeyDown(JumpKey);
    frame.crouchPressed = Input::GetKeyDown(CrouchKey);
    frame.crouchReleased = Input::GetKeyUp(CrouchKey);
}

void ReadFrame(DemoLadderInputFrame& frame, const CharacterInputFrame& move)
{
    ReadFrame(static_cast<CharacterInputFrame&>(frame), move);
    // Answers when the key is let go, unlike jump and crouch, which answer when it goes down.
    frame.interactPressed = Input::GetKeyUp(InteractKey);
}

void ReadFrame(DemoChargeInputFrame& frame, const CharacterInputFrame& move)
{
    ReadFrame(static_cast<CharacterInputFrame&>(frame), move);
    frame.chargePressed = AbilityPressed();
}

void ReadFrame(DemoSwimInputFrame& frame, const CharacterInputFrame& move)
{
    ReadFrame(static_cast<CharacterInputFrame&>(frame), move);
    // True for as long as the key is down, whereas jumpPressed from the base part is true just in
    // the frame of the press.
    frame.jumpHeld = Input::GetKey(JumpKey);
    frame.crouchHeld = Input::GetKey(CrouchKey);
}

void ReadFrame(DemoNoClipInputFrame& frame, const CharacterInputFrame& move)
{
    ReadFrame(static_cast<DemoSwimInputFrame&>(frame), move);
    // Also on release, so holding the key does not toggle repeatedly.
    frame.noClipToggle = Input::GetKeyUp(AbilityKey);
}

bool AbilityPressed()
{
    return Input::GetKeyDown(AbilityKey);
}

}  // namespace cw
