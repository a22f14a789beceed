/*
 * Moves a climber through three phases of one state: a glide onto the ladder, the climb, and a
 * glide off. Interact finds a ladder and changes the state, and EnterState then starts the first
 * glide. During each motor step the rotation and velocity follow the current phase, and
 * OnAfterModeStep decides when the next one begins. Both glides share a timer, a start pose and a
 * target pose, which must be set together through Glide. ExitState gives the motor back its
 * collisions and ground probing.
 */
#include "examples/controllers/demo_ladder_controller.h"

#include "examples/controllers/climb_ladder.h"
#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

/// Metres past an end at which the climber leaves the ladder.
constexpr float MaxOvershoot = 0.05f;

}  // namespace

void DemoLadderController::Describe(Schema<DemoLadderController>& schema)
{
    schema.Field("climbSpeed", &DemoLadderController::climbSpeed);
    schema.Field("anchoringDuration", &DemoLadderController::anchoringDuration);
    schema.Field("ladderLayers", &DemoLadderController::ladderLayers);
}

void DemoLadderController::ApplyPlayerInput(const DemoLadderInputFrame& input)
{
    // Stored in either state, so the climb has a current value when the glide ends.
    climbInput = input.forwardAxis;
    if (input.interactPressed)
        Interact();
    DemoModeController::ApplyPlayerInput(input);
}

void DemoLadderController::Interact()
{
    // Letting go also needs a ladder in reach, since the same search comes first.
    const Ref<Collider> inReach = FirstOverlap(ladderLayers);
    const Ref<ClimbLadder> ladder = inReach ? inReach->GetComponent<ClimbLadder>() : nullptr;
    if (!ladder)
        return;
    if (InMode())
        return LetGo();
    // Must be set before the state changes, because EnterState reads it to choose the anchor.
    activeLadder = ladder;
    ChangeState(DemoControllerState::Climbing);
}

void DemoLadderController::EnterState()
{
    CapsuleCharacterMotor& motor = *capsuleMotor;
    // Kept for LetGo, which turns the climber back to it.
    rotationBeforeClimbing = motor.SimRotation();
    motor.EnableMoveCollisions(false);
    motor.EnableGroundProbing(false);
    // ChangeState can be called from elsewhere with no ladder set. No glide starts then, and the
    // next motor step returns to Default.
    if (activeLadder)
        Glide(LadderClimbPhase::Anchoring, activeLadder->ClosestPointOnSegment(motor.SimPosition(), segmentOvershoot),
              activeLadder->transform->Rotation());
}

void DemoLadderController::ExitState()
{
    capsuleMotor->EnableMoveCollisions(true);
    capsuleMotor->EnableGroundProbing(true);
}

void DemoLadderController::SetClimbPhase(LadderClimbPhase phase)
{
    climbPhase = phase;
    // The timer and the start pose are reset together, so a glide begun in the middle of another
    // carries on from where the climber is, without a jump.
    anchorTimer = 0;
    anchorStartPosition = capsuleMotor->SimPosition();
    anchorStartRotation = capsuleMotor->SimRotation();
}

void DemoLadderController::Glide(LadderClimbPhase phase, Vector3 position, Quaternion rotation)
{
    SetClimbPhase(phase);
    anchorTargetPosition = position;
    anchorTargetRotation = rotation;
}

void DemoLadderController::LetGo()
{
    // The target position is the present one, so the climber turns back without moving.
    Glide(LadderClimbPhase::DeAnchoring, capsuleMotor->SimPosition(), rotationBeforeClimbing);
}

void DemoLadderController::OnBeforeMotorStep(float)
{
    // Checked before the step, because the rotation and velocity callbacks use the ladder without
    // testing it.
    if (InMode() && !(activeLadder && activeLadder->gameObject->ActiveInHierarchy()))
        ChangeState(DemoControllerState::Default);
}

void DemoLadderController::ComputeModeRotation(Quaternion& rotation, float)
{
    rotation = climbPhase == LadderClimbPhase::Climbing
                   ? activeLadder->transform->Rotation()
                   : Quaternion::Slerp(anchorStartRotation, anchorTargetRotation, GlideProgress());
}

void DemoLadderController::ComputeModeVelocity(Vector3& velocity, float dt)
{
    if (climbPhase == LadderClimbPhase::Climbing) {
        // Normalising drops the strength of the input: at a climbSpeed of 4, an axis of 0.3 climbs
        // at 4 m/s, and -0.3 descends as fast.
        velocity = (activeLadder->transform->Up() * climbInput).Normalized() * climbSpeed;
        return;
    }
    // Rather than placing the climber, this asks for the velocity that brings them to the goal
    // within this step.
    const Vector3 goal = Vector3::Lerp(anchorStartPosition, anchorTargetPosition, GlideProgress());
    velocity = CapsuleCharacterMotor::VelocityToReach(capsuleMotor->SimPosition(), goal, dt);
}

void DemoLadderController::OnAfterModeStep(float dt)
{
    if (climbPhase == LadderClimbPhase::Climbing)
        return LeaveIfPastAnEnd();

    // The timer advances after a step, so the phase ends just once a step has been aimed at the
    // full target.
    if (GlideProgress() < 1) {
        anchorTimer += dt;
    } else if (climbPhase == LadderClimbPhase::Anchoring) {
        SetClimbPhase(LadderClimbPhase::Climbing);
    } else {
        // The glide's speed is not the character's: after an instant one it would fling them across the level.
        capsuleMotor->MoveVelocity = {};
        ChangeState(DemoControllerState::Default);
    }
}

void DemoLadderController::LeaveIfPastAnEnd()
{
    // Called for the overshoot alone; the point it returns is not needed.
    activeLadder->ClosestPointOnSegment(capsuleMotor->SimPosition(), segmentOvershoot);
    // The margin keeps a climber anchored exactly at an end from leaving at once. An overshoot of
    // 0.06 leaves by the top, -0.06 by the bottom, and 0.03 stays on.
    if (std::abs(segmentOvershoot) <= MaxOvershoot)
        return;
    if (const Ref<Transform> release = segmentOvershoot > 0 ? activeLadder->topRelease : activeLadder->bottomRelease)
        Glide(LadderClimbPhase::DeAnchoring, release->Position(), release->Rotation());
    else
        LetGo();
}

}  // namespace cw
