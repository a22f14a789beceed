#pragma once

#include "examples/controllers/demo_mode_controller.h"

namespace cw {

/// A controller whose own state moves freely and weightlessly wherever the camera points, rising while the jump key is
/// held and sinking while the crouch key is.
class DemoFreeMoveController : public DemoModeController {
protected:
    DemoFreeMoveController() = default;

    /// Takes the frame in either state.
    void ApplyFreeInput(const DemoSwimInputFrame& input);
    /// `velocity` after a step of easing towards `speed` the way that the keys ask for.
    Vector3 SteerFreely(Vector3 velocity, float speed, float sharpness, float dt) const;

private:
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the direct base would only hand it back here.
    void ComputeModeRotation(Quaternion& rotation, float dt) override { DemoWalker::ComputeRotation(rotation, dt); }

    bool jumpHeld = false;
    bool crouchHeld = false;
};

}  // namespace cw
