#pragma once

#include "examples/controllers/demo_mode_controller.h"

namespace cw {

class ClimbLadder;

enum class LadderClimbPhase {
    Anchoring = 0,  ///< Gliding onto the ladder.
    Climbing = 1,
    DeAnchoring = 2,  ///< Gliding off it.
};

/// Takes hold of a ClimbLadder within reach and follows it exactly, with the motor's collisions off, until it lets go,
/// passes an end, or the ladder is gone.
class DemoLadderController final : public DemoModeController {
public:
    float climbSpeed = 4;
    float anchoringDuration = 0.25f;  ///< Seconds of each glide.
    LayerMask ladderLayers;
    Ref<ClimbLadder> activeLadder;

    static void Describe(Schema<DemoLadderController>& schema);

    using DemoModeController::ApplyPlayerInput;
    void ApplyPlayerInput(const DemoLadderInputFrame& input);
    LadderClimbPhase ClimbPhase() const { return climbPhase; }
    /// Starts the phase from the present pose.
    void SetClimbPhase(LadderClimbPhase phase);
    void OnBeforeMotorStep(float dt) override;

private:
    void EnterState() override;
    void ExitState() override;
    void ComputeModeRotation(Quaternion& rotation, float dt) override;
    void ComputeModeVelocity(Vector3& velocity, float dt) override;
    void OnAfterModeStep(float dt) override;

    void Interact();
    void Glide(LadderClimbPhase phase, Vector3 position, Quaternion rotation);
    void LetGo();
    void LeaveIfPastAnEnd();
    float GlideProgress() const { return Mathf::Progress(anchorTimer, anchoringDuration); }

    LadderClimbPhase climbPhase = LadderClimbPhase::Anchoring;
    float climbInput = 0;
    float segmentOvershoot = 0;
    float anchorTimer = 0;
    Vector3 anchorStartPosition, anchorTargetPosition;
    Quaternion anchorStartRotation, anchorTargetRotation;
    Quaternion rotationBeforeClimbing;
};

}  // namespace cw
