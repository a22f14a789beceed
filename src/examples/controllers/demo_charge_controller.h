#pragma once

#include "examples/controllers/demo_mode_controller.h"

namespace cw {

/// Dashes straight ahead until it runs head-on into something or its time is up, then stands still for a moment.
class DemoChargeController final : public DemoModeController {
public:
    float chargeSpeed = 15;
    float maxChargeTime = 1.5f;  ///< Seconds.
    float stoppedTime = 1;       ///< Seconds.

    static void Describe(Schema<DemoChargeController>& schema);

    using DemoModeController::ApplyPlayerInput;
    void ApplyPlayerInput(const DemoChargeInputFrame& input);
    void OnBeforeMotorStep(float dt) override;

private:
    void EnterState() override;
    void ComputeModeVelocity(Vector3& velocity, float dt) override;
    void OnModeContact(Vector3 normal, const SurfaceStabilityReport& report) override;
    void OnAfterModeStep(float dt) override;
    void StopCharge();

    Vector3 chargeVelocity;
    bool chargeStopped = false;
    bool stopVelocityNow = false;
    float timeCharging = 0;
    float timeStopped = 0;
};

}  // namespace cw
