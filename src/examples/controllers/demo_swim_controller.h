#pragma once

#include "examples/controllers/demo_free_move_controller.h"

namespace cw {

/// Swims while its reference point is inside a collider or trigger on the water layers. The only way up through the
/// surface is a jump.
class DemoSwimController final : public DemoFreeMoveController {
public:
    Ref<Transform> swimReferencePoint;
    LayerMask waterLayers;
    float swimSpeed = 4;
    float swimSharpness = 3;

    static void Describe(Schema<DemoSwimController>& schema);

    using DemoModeController::ApplyPlayerInput;
    void ApplyPlayerInput(const DemoSwimInputFrame& input);
    void OnBeforeMotorStep(float dt) override;

private:
    void EnterState() override;
    void ExitState() override;
    void ComputeModeVelocity(Vector3& velocity, float dt) override;

    Ref<Collider> waterZone;
};

}  // namespace cw
