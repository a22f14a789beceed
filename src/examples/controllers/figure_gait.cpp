/*
 * Sets the animator's stride and grounded flag each frame from the motor, or from the measured
 * horizontal movement without one.
 */
#include "examples/controllers/figure_gait.h"

#include "platform/animation/animator.h"
#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void FigureGait::Describe(Schema<FigureGait>& schema)
{
    schema.Field("runSpeed", &FigureGait::runSpeed);
}

void FigureGait::Start()
{
    animator = GetComponent<Animator>();
    motor = GetComponentInParent<CapsuleCharacterMotor>();
}

void FigureGait::Update()
{
    // Comes before the early return, so that lastPosition stays current.
    const Vector3 moved = transform->Position() - std::exchange(lastPosition, transform->Position());
    if (Time::DeltaTime() <= 0)
        return;
    const Vector3 velocity = motor ? motor->MoveVelocity : moved.WithY(0) / Time::DeltaTime();
    // At the default runSpeed, 2 metres per second gives 0.5.
    animator->SetFloat(FigureParameters::Forward, Mathf::InverseLerp(0, runSpeed, velocity.Magnitude()));
    animator->SetBool(FigureParameters::Grounded, !motor || motor->GroundContact().StableGround);
}

}  // namespace cw
