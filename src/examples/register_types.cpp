/*
 * Registers the example classes by name in three groups: the controllers under DemoController, the
 * inputs under DemoInput, and the remaining behaviours without a base. The calls spell out the
 * inheritance tree from the roots to the leaves. A new class needs its header included here and a
 * call placed after that of its base.
 */
#include "examples/register_types.h"

#include "examples/controllers/climb_ladder.h"
#include "examples/controllers/controller_picker.h"
#include "examples/controllers/demo_inputs.h"
#include "examples/controllers/figure_gait.h"
#include "examples/props/crowd_stress_test.h"
#include "examples/props/frame_rate_readout.h"
#include "examples/props/oscillating_platform_driver.h"
#include "examples/props/planet_gravity_driver.h"
#include "examples/props/rigidbody_launcher.h"
#include "examples/props/scaled_timeline_driver.h"
#include "examples/props/sine_agent_driver.h"
#include "examples/props/teleport_pad.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterExamplesTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<DemoController>("DemoController");
    // The second template argument is the direct base, not the root of the family. Classes derived
    // from DemoWalker name DemoWalker, whose own call links them on to DemoController.
    RegisterType<DemoEmptyController, DemoController>("DemoEmptyController");
    RegisterType<DemoRootMotionController, DemoController>("DemoRootMotionController");
    RegisterType<DemoWalker, DemoController>("DemoWalker");
    RegisterType<DemoMoveController, DemoWalker>("DemoMoveController");
    RegisterType<DemoCameraFacingController, DemoWalker>("DemoCameraFacingController");
    RegisterType<DemoJumpController, DemoWalker>("DemoJumpController");
    RegisterType<DemoDoubleJumpController, DemoWalker>("DemoDoubleJumpController");
    RegisterType<DemoWallJumpController, DemoWalker>("DemoWallJumpController");
    // A chain of four: this class needs DemoWallJumpController, which needs DemoWalker, which
    // needs DemoController. Moving this call above the previous one would name a base that is not
    // registered yet.
    RegisterType<DemoLandingLogController, DemoWallJumpController>("DemoLandingLogController");
    RegisterType<DemoImpulseController, DemoWalker>("DemoImpulseController");
    RegisterType<DemoCrouchController, DemoWalker>("DemoCrouchController");
    RegisterType<DemoBaselineController, DemoWalker>("DemoBaselineController");
    RegisterType<DemoBaselineControllerCopy, DemoBaselineController>("DemoBaselineControllerCopy");
    RegisterType<DemoReferenceController, DemoWalker>("DemoReferenceController");
    RegisterType<DemoModeController, DemoWalker>("DemoModeController");
    // From here to the end of the group the base is DemoModeController, so its call has to stay
    // above these.
    RegisterType<DemoPausableController, DemoModeController>("DemoPausableController");
    RegisterType<DemoLadderController, DemoModeController>("DemoLadderController");
    RegisterType<DemoSwimController, DemoModeController>("DemoSwimController");
    RegisterType<DemoNoClipController, DemoModeController>("DemoNoClipController");
    RegisterType<DemoChargeController, DemoModeController>("DemoChargeController");

    // The inputs form a flat family: each names DemoInput directly, even DemoBaselineInputCopy,
    // whose controller counterpart derives from the baseline controller. After DemoInput itself,
    // their order does not matter.
    RegisterType<DemoInput>("DemoInput");
    RegisterType<DemoCameraOnlyInput, DemoInput>("DemoCameraOnlyInput");
    RegisterType<DemoMoveInput, DemoInput>("DemoMoveInput");
    RegisterType<DemoCameraFacingInput, DemoInput>("DemoCameraFacingInput");
    RegisterType<DemoJumpInput, DemoInput>("DemoJumpInput");
    RegisterType<DemoDoubleJumpInput, DemoInput>("DemoDoubleJumpInput");
    RegisterType<DemoWallJumpInput, DemoInput>("DemoWallJumpInput");
    RegisterType<DemoLandingLogInput, DemoInput>("DemoLandingLogInput");
    RegisterType<DemoImpulseInput, DemoInput>("DemoImpulseInput");
    RegisterType<DemoCrouchInput, DemoInput>("DemoCrouchInput");
    RegisterType<DemoBaselineInput, DemoInput>("DemoBaselineInput");
    RegisterType<DemoBaselineInputCopy, DemoInput>("DemoBaselineInputCopy");
    RegisterType<DemoReferenceInput, DemoInput>("DemoReferenceInput");
    RegisterType<DemoPausableInput, DemoInput>("DemoPausableInput");
    RegisterType<DemoRootMotionInput, DemoInput>("DemoRootMotionInput");
    RegisterType<DemoLadderInput, DemoInput>("DemoLadderInput");
    RegisterType<DemoSwimInput, DemoInput>("DemoSwimInput");
    RegisterType<DemoNoClipInput, DemoInput>("DemoNoClipInput");
    RegisterType<DemoChargeInput, DemoInput>("DemoChargeInput");

    RegisterType<ClimbLadder>("ClimbLadder");
    RegisterType<ControllerPicker>("ControllerPicker");
    RegisterType<FigureGait>("FigureGait");
    RegisterType<CrowdStressTest>("CrowdStressTest");
    RegisterType<FrameRateReadout>("FrameRateReadout");
    // Interfaces are not named as bases: this class also implements IPlatformDriver, and
    // TeleportPad implements ITriggerHandler, yet both are registered by class alone.
    RegisterType<OscillatingPlatformDriver>("OscillatingPlatformDriver");
    RegisterType<PlanetGravityDriver>("PlanetGravityDriver");
    RegisterType<RigidbodyLauncher>("RigidbodyLauncher");
    RegisterType<ScaledTimelineDriver>("ScaledTimelineDriver");
    RegisterType<SineAgentDriver>("SineAgentDriver");
    RegisterType<TeleportPad>("TeleportPad");
}

}  // namespace cw
