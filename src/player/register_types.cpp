/*
 * Makes the player's components known to the scene platform by name, in a single call that covers
 * the motor, cameras, controllers and their helpers.
 */
#include "player/register_types.h"

#include "platform/scene/register_type.h"
#include "player/camera/orbit_follow_camera.h"
#include "player/camera/view_model_sway.h"
#include "player/controller/footstep_audio.h"
#include "player/controller/player_character_controller.h"
#include "player/controller/player_input_driver.h"
#include "player/controller/random_one_shot.h"
#include "player/controller/sprint_stamina.h"
#include "player/controller/stuck_recovery.h"
#include "player/flyer/fly_camera_controller.h"
#include "player/motor/capsule_character_motor.h"
#include "player/motor/kinematic_platform_body.h"
#include "player/motor/motor_simulation_scheduler.h"
#include "player/motor/timeline_platform_driver.h"

namespace cw {

void RegisterPlayerTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<CapsuleCharacterMotor>("CapsuleCharacterMotor");
    // The string repeats the class name by hand, and the compiler does not check that the two
    // agree, so renaming a class means changing both. A new component needs a line of its own
    // here, placed after the line of its base if that is registered here too.
    RegisterType<KinematicPlatformBody>("KinematicPlatformBody");
    RegisterType<MotorSimulationScheduler>("MotorSimulationScheduler");
    RegisterType<TimelinePlatformDriver>("TimelinePlatformDriver");
    RegisterType<OrbitFollowCamera>("OrbitFollowCamera");
    RegisterType<PlayerCharacterController>("PlayerCharacterController");
    RegisterType<PlayerInputDriver>("PlayerInputDriver");
    RegisterType<SprintStamina>("SprintStamina");
    RegisterType<FootstepAudio>("FootstepAudio");
    RegisterType<RandomOneShot>("RandomOneShot");
    RegisterType<StuckRecovery>("StuckRecovery");
    RegisterType<ViewModelSway>("ViewModelSway");
    RegisterType<FlyCameraController>("FlyCameraController");
}

}  // namespace cw
