#pragma once

#include "examples/controllers/demo_controller.h"
#include "examples/controllers/demo_input_frames.h"
#include "platform/animation/animator.h"

namespace cw {

/// Lets the animation drive: input only sets the animator's parameters (see FigureParameters), and on the ground the
/// character moves and turns exactly as the clips say.
class DemoRootMotionController final : public DemoController, public IRootMotionHandler {
public:
    float maxAirSpeed = 10;
    float airAcceleration = 5;
    float drag = 0.1f;
    Ref<Animator> animator;  ///< On this object or below it.
    float forwardAxisSharpness = 10;
    float turnAxisSharpness = 5;
    Vector3 gravity{0, -30, 0};

    static void Describe(Schema<DemoRootMotionController>& schema);

    void ApplyPlayerInput(const DemoRootMotionInputFrame& input);

    void OnAnimatorMove() override;
    void ComputeRotation(Quaternion& rotation, float dt) override;
    void ComputeVelocity(Vector3& velocity, float dt) override;
    void OnAfterMotorStep(float) override { ClearRootMotion(); }

private:
    void Start() override;
    void Update() override;
    void ClearRootMotion();

    float forwardAxis = 0, forwardAxisTarget = 0;
    float turnAxis = 0, turnAxisTarget = 0;
    /// What the animation has covered since the last step.
    Vector3 rootMotionPosition;
    Quaternion rootMotionRotation;
};

}  // namespace cw
