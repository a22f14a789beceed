#pragma once

// The walking demonstration controllers, from the barest up. Each adds one idea to those before it.

#include "examples/controllers/demo_walker.h"

namespace cw {

class DemoMoveController final : public DemoWalker {
public:
    DemoMoveController() : DemoWalker({}) {}
};

/// Turns at once, and shows its mesh facing the camera even between steps.
class DemoCameraFacingController final : public DemoWalker {
public:
    bool faceCamera = true;

    DemoCameraFacingController() : DemoWalker({}) {}
    static void Describe(Schema<DemoCameraFacingController>& schema);

    /// For after the camera has moved. The mesh follows in this frame, the capsule in the next step.
    void ApplyCameraFacing(float dt, Vector3 cameraForward);
    void ComputeRotation(Quaternion& rotation, float dt) override;
};

class DemoJumpController final : public DemoWalker {
public:
    DemoJumpController() : DemoWalker({.jump = true}) {}
};

class DemoDoubleJumpController final : public DemoWalker {
public:
    DemoDoubleJumpController() : DemoWalker({.jump = true, .doubleJump = true}) {}
};

class DemoWallJumpController : public DemoWalker {
public:
    DemoWallJumpController() : DemoWalker({.jump = true, .doubleJump = true, .wallJump = true}) {}
};

/// Logs each landing on stable ground and each leaving of it.
class DemoLandingLogController final : public DemoWallJumpController {
public:
    void OnGroundingResolved(float dt) override;
};

class DemoImpulseController final : public DemoWalker {
public:
    DemoImpulseController() : DemoWalker({.jump = true, .doubleJump = true, .wallJump = true, .impulse = true}) {}
};

class DemoCrouchController final : public DemoWalker {
public:
    DemoCrouchController()
        : DemoWalker({.jump = true,
                      .doubleJump = true,
                      .wallJump = true,
                      .impulse = true,
                      .standUp = StandUpTest::SolidColliders})
    {}
};

/// Everything but the list of ignored colliders.
class DemoBaselineController : public DemoWalker {
public:
    DemoBaselineController()
        : DemoWalker({.jump = true,
                      .doubleJump = true,
                      .wallJump = true,
                      .impulse = true,
                      .standUp = StandUpTest::AnyCollider,
                      .tilt = true})
    {}
};

/// A second baseline, to experiment on.
class DemoBaselineControllerCopy final : public DemoBaselineController {};

class DemoReferenceController final : public DemoWalker {
public:
    DemoReferenceController() : DemoWalker(AllDemoFeatures) {}
};

}  // namespace cw
