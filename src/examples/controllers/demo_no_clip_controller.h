#pragma once

#include "examples/controllers/demo_free_move_controller.h"

namespace cw {

/// At the touch of a key it flies through everything, with all of the motor's collision handling switched off.
class DemoNoClipController final : public DemoFreeMoveController {
public:
    float noClipSpeed = 10;
    float noClipSharpness = 15;

    static void Describe(Schema<DemoNoClipController>& schema);

    using DemoModeController::ApplyPlayerInput;
    void ApplyPlayerInput(const DemoNoClipInputFrame& input);

private:
    void EnterState() override { SetColliding(false); }
    void ExitState() override { SetColliding(true); }
    void ComputeModeVelocity(Vector3& velocity, float dt) override;
    void SetColliding(bool on);
};

}  // namespace cw
