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
    animator->SetFloat(FigureParameters::Forward, Mathf::InverseLerp(0, runSpeed, motor->MoveVelocity.Magnitude()));
    animator->SetBool(FigureParameters::Grounded, motor->GroundContact().StableGround);
}

}  // namespace cw
