/*
 * Runs a charge as a mode of the walker beneath it. The key press changes the state, and
 * EnterState fixes the direction and clears the timers. The motor's callbacks then do the rest:
 * time is added before a step, velocity is set during it, and a head-on contact or the time limit
 * calls StopCharge. Once the pause that follows has lasted long enough, the state goes back to
 * Default.
 */
#include "examples/controllers/demo_charge_controller.h"

#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

/// A wall met within 60 degrees of head-on ends the charge; along any other it slides.
constexpr float HeadOnCosine = 0.5f;

}  // namespace

void DemoChargeController::Describe(Schema<DemoChargeController>& schema)
{
    schema.Field("chargeSpeed", &DemoChargeController::chargeSpeed);
    schema.Field("maxChargeTime", &DemoChargeController::maxChargeTime);
    schema.Field("stoppedTime", &DemoChargeController::stoppedTime);
}

void DemoChargeController::ApplyPlayerInput(const DemoChargeInputFrame& input)
{
    // Done before the frame is passed on, so that the base already sees the new state. A press
    // during a charge enters the state again and restarts it.
    if (input.chargePressed)
        ChangeState(DemoControllerState::Charging);
    DemoModeController::ApplyPlayerInput(input);
}

void DemoChargeController::EnterState()
{
    chargeVelocity = capsuleMotor->ForwardAxis() * chargeSpeed;
    chargeStopped = false;
    timeCharging = 0;
    timeStopped = 0;
}

void DemoChargeController::OnBeforeMotorStep(float dt)
{
    if (!InMode())
        return;
    // This keeps running after the stop, so the time limit may call StopCharge again; see there.
    timeCharging += dt;
    if (chargeStopped)
        timeStopped += dt;
}

void DemoChargeController::ComputeModeVelocity(Vector3& velocity, float dt)
{
    // Taken once per stop. Later steps keep what gravity adds, so a character stopped in the air
    // still falls.
    if (std::exchange(stopVelocityNow, false))
        velocity = {};
    // The vertical speed is kept, or gravity could not build up during the dash.
    if (!chargeStopped)
        velocity = chargeVelocity.WithY(velocity.y);
    velocity += gravity * dt;
}

void DemoChargeController::OnModeContact(Vector3 normal, const SurfaceStabilityReport& report)
{
    // The normal points out of the wall, so it is negated to compare it with the motion. At 45
    // degrees from head-on the cosine is about 0.71 and the charge ends; at 70 it is about 0.34
    // and it goes on. Stable ground does not count.
    if (!report.Stable && Vector3::Dot(-normal, chargeVelocity.Normalized()) > HeadOnCosine)
        StopCharge();
}

void DemoChargeController::OnAfterModeStep(float)
{
    if (timeCharging > maxChargeTime)
        StopCharge();
    if (timeStopped > stoppedTime)
        ChangeState(DemoControllerState::Default);
}

void DemoChargeController::StopCharge()
{
    // Just the first call of a charge asks for the velocity to be cleared; repeated ones would
    // hold a falling character in the air.
    if (!std::exchange(chargeStopped, true))
        stopVelocityNow = true;
}

}  // namespace cw
