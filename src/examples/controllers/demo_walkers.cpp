/*
 * Adds camera facing and a landing log to the shared walker. The first turns the mesh within the
 * frame and leaves lookVector for the capsule to follow in the next step, and the second compares
 * the motor's present and previous ground contact.
 */
#include "examples/controllers/demo_walkers.h"

#include "platform/scene/schema.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void DemoCameraFacingController::Describe(Schema<DemoCameraFacingController>& schema)
{
    schema.Field("faceCamera", &DemoCameraFacingController::faceCamera);
}

void DemoCameraFacingController::ApplyCameraFacing(float, Vector3 cameraForward)
{
    if (!faceCamera)
        return;
    // A camera looking straight along the up axis leaves zero here, and nothing turns.
    lookVector = Vector3::ProjectOnPlane(cameraForward, capsuleMotor->UpAxis());
    if (lookVector != Vector3::Zero && meshRoot)
        meshRoot->SetRotation(Quaternion::LookRotation(lookVector, capsuleMotor->UpAxis()));
}

void DemoCameraFacingController::ComputeRotation(Quaternion& rotation, float)
{
    if (lookVector != Vector3::Zero)
        rotation = Quaternion::LookRotation(lookVector, capsuleMotor->UpAxis());
}

void DemoLandingLogController::OnGroundingResolved(float)
{
    const bool stable = capsuleMotor->GroundContact().StableGround;
    if (stable != capsuleMotor->PreviousGroundContact().StableGround)
        Log::Info("{} {}", Name(), stable ? "landed" : "left the ground");
}

}  // namespace cw
