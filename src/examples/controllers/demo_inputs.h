/*
 * Pairs controllers with their inputs through template arguments: the first is the character's
 * type, the second the frame it is sent. The base's Update calls HandleCharacterInput, which reads
 * the frame through the ReadFrame overload for its type and hands it to the character's
 * ApplyPlayerInput; LateUpdate then drives the camera. Most classes here need no body, since the
 * types alone settle which keys are read.
 */
#pragma once

// The input that goes with each demonstration controller.

#include "examples/controllers/demo_charge_controller.h"
#include "examples/controllers/demo_input.h"
#include "examples/controllers/demo_ladder_controller.h"
#include "examples/controllers/demo_no_clip_controller.h"
#include "examples/controllers/demo_root_motion_controller.h"
#include "examples/controllers/demo_swim_controller.h"
#include "examples/controllers/demo_walkers.h"

namespace cw {

/// Drives the camera alone, for a character that something else controls.
class DemoCameraOnlyInput final : public DemoInputOf<Component> {};

// The frame type must have a ReadFrame overload and be accepted by the controller's
// ApplyPlayerInput, or the class does not compile.
class DemoMoveInput final : public DemoFrameInput<DemoMoveController, DemoMoveInputFrame> {};
class DemoJumpInput final : public DemoFrameInput<DemoJumpController, DemoJumpInputFrame> {};
class DemoDoubleJumpInput final : public DemoFrameInput<DemoDoubleJumpController, DemoJumpInputFrame> {};
class DemoWallJumpInput final : public DemoFrameInput<DemoWallJumpController, DemoJumpInputFrame> {};
class DemoLandingLogInput final : public DemoFrameInput<DemoLandingLogController, DemoJumpInputFrame> {};
// With no second argument the frame is a CharacterInputFrame, which carries jump and crouch
// presses.
class DemoCrouchInput final : public DemoFrameInput<DemoCrouchController> {};
class DemoBaselineInput final : public DemoFrameInput<DemoBaselineController> {};
class DemoBaselineInputCopy final : public DemoFrameInput<DemoBaselineControllerCopy> {};
class DemoReferenceInput final : public DemoFrameInput<DemoReferenceController> {};
class DemoPausableInput final : public DemoFrameInput<DemoPausableController> {};
class DemoRootMotionInput final : public DemoFrameInput<DemoRootMotionController, DemoRootMotionInputFrame> {};
// A plain CharacterInputFrame would compile here too, through the overload that the controller
// takes from its base, but the interact key would then do nothing. The same goes for the charge
// key below.
class DemoLadderInput final : public DemoFrameInput<DemoLadderController, DemoLadderInputFrame> {};
class DemoSwimInput final : public DemoFrameInput<DemoSwimController, DemoSwimInputFrame> {};
class DemoNoClipInput final : public DemoFrameInput<DemoNoClipController, DemoNoClipInputFrame> {};
class DemoChargeInput final : public DemoFrameInput<DemoChargeController, DemoChargeInputFrame> {};

/// Its ability key kicks the character into the air.
class DemoImpulseInput final : public DemoFrameInput<DemoImpulseController, DemoJumpInputFrame> {
public:
    // The ordinary frame is sent first, and the kick follows within the same update.
    void HandleCharacterInput() override;
};

class DemoCameraFacingInput final : public DemoFrameInput<DemoCameraFacingController, DemoMoveInputFrame> {
public:
    // Turning the character belongs here and not with the character input, because this runs in
    // LateUpdate, where the camera moves.
    void HandleCameraInput() override;
};

}  // namespace cw
