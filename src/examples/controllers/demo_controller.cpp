/*
 * Connects a demonstration controller to its motor and offers the air steering that controllers
 * share.
 */
#include "examples/controllers/demo_controller.h"

#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void DemoController::Describe(Schema<DemoController>& schema)
{
    schema.Field("capsuleMotor", &DemoController::capsuleMotor);
}

void DemoController::Start()
{
    capsuleMotor->Client = this;
}

Vector3 DemoController::SteerInAir(Vector3 velocity, Vector3 target, Vector3 gravity, float share)
{
    // The part along gravity is removed, so steering leaves the fall speed alone. From rest
    // towards 8 m/s sideways, a share of 0.25 gives a change of 2 m/s.
    return Vector3::ProjectOnPlane(target - velocity, gravity) * share;
}

}  // namespace cw
