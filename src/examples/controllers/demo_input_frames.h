#pragma once

// What each demonstration controller is told in a frame, and which keys say it.

#include "player/controller/character_input.h"

namespace cw {

struct DemoRootMotionInputFrame {
    float forwardAxis = 0;
    float rightAxis = 0;
};

struct DemoMoveInputFrame : DemoRootMotionInputFrame {
    Quaternion cameraRotation;
};

struct DemoJumpInputFrame : DemoMoveInputFrame {
    bool jumpPressed = false;
};

struct DemoLadderInputFrame : CharacterInputFrame {
    bool interactPressed = false;
};

struct DemoChargeInputFrame : CharacterInputFrame {
    bool chargePressed = false;
};

struct DemoSwimInputFrame : CharacterInputFrame {
    bool jumpHeld = false;
    bool crouchHeld = false;
};

struct DemoNoClipInputFrame : DemoSwimInputFrame {
    bool noClipToggle = false;
};

/// Each fills its frame from `move`, which holds the axes and the camera, and from the keyboard.
void ReadFrame(DemoRootMotionInputFrame& frame, const CharacterInputFrame& move);
void ReadFrame(DemoMoveInputFrame& frame, const CharacterInputFrame& move);
void ReadFrame(DemoJumpInputFrame& frame, const CharacterInputFrame& move);
void ReadFrame(CharacterInputFrame& frame, const CharacterInputFrame& move);
void ReadFrame(DemoLadderInputFrame& frame, const CharacterInputFrame& move);
void ReadFrame(DemoChargeInputFrame& frame, const CharacterInputFrame& move);
void ReadFrame(DemoSwimInputFrame& frame, const CharacterInputFrame& move);
void ReadFrame(DemoNoClipInputFrame& frame, const CharacterInputFrame& move);
/// The key of whatever is special about a controller went down in this frame.
bool AbilityPressed();

}  // namespace cw
