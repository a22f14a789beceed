/*
 * Each Update builds the item's pose from three layers: a base pose easing towards the chosen one,
 * sway from movement keys and cursor motion, and a sine bob. The sway vectors are eased from frame
 * to frame and feed both the position and the rotation. Sway and bob lengths scale with the
 * distance of the chosen pose, so a pose has to be chosen before they mean anything, which Start
 * sees to by snapping to the rest pose.
 */
#include "player/camera/view_model_sway.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "player/controller/sprint_stamina.h"

namespace cw {

void ViewModelSway::Describe(Schema<ViewModelSway>& schema)
{
    schema.Field("Item", &ViewModelSway::Item);
    schema.Field("RestPosition", &ViewModelSway::RestPosition);
    schema.Field("RestEuler", &ViewModelSway::RestEuler);
    schema.Field("SprintPosition", &ViewModelSway::SprintPosition);
    schema.Field("SprintEuler", &ViewModelSway::SprintEuler);
    schema.Field("PoseBlendSpeed", &ViewModelSway::PoseBlendSpeed);
    schema.Field("MoveSwaySide", &ViewModelSway::MoveSwaySide);
    schema.Field("MoveSwayLift", &ViewModelSway::MoveSwayLift);
    schema.Field("MoveSwayBack", &ViewModelSway::MoveSwayBack);
    schema.Field("MoveSwaySmoothing", &ViewModelSway::MoveSwaySmoothing);
    schema.Field("MoveSwayTilt", &ViewModelSway::MoveSwayTilt);
    schema.Field("MouseSwayYaw", &ViewModelSway::MouseSwayYaw);
    schema.Field("MouseSwayPitch", &ViewModelSway::MouseSwayPitch);
    schema.Field("MouseSwayRoll", &ViewModelSway::MouseSwayRoll);
    schema.Field("MouseSwaySmoothing", &ViewModelSway::MouseSwaySmoothing);
    schema.Field("MouseSwayTilt", &ViewModelSway::MouseSwayTilt);
    schema.Field("BobAmount", &ViewModelSway::BobAmount);
    schema.Field("BobSpeed", &ViewModelSway::BobSpeed);
    schema.Field("BobOnlyWhenMoving", &ViewModelSway::BobOnlyWhenMoving);
    schema.Field("SprintSwayScale", &ViewModelSway::SprintSwayScale);
    schema.Field("SprintBobScale", &ViewModelSway::SprintBobScale);
    schema.Field("Inertia", &ViewModelSway::Inertia);
    schema.Action("TargetRestPose", &ViewModelSway::TargetRestPose);
    schema.Action("TargetSprintPose", &ViewModelSway::TargetSprintPose);
    schema.Action("BlendToRestPose", &ViewModelSway::BlendToRestPose);
    schema.Action("BlendToSprintPose", &ViewModelSway::BlendToSprintPose);
    schema.Action("SnapToRestPose", &ViewModelSway::SnapToRestPose);
    schema.Action("SnapToSprintPose", &ViewModelSway::SnapToSprintPose);
    schema.Action("CaptureRestPose", &ViewModelSway::CaptureRestPose);
    schema.Action("CaptureSprintPose", &ViewModelSway::CaptureSprintPose);
    schema.Action("PreviewRestPose", &ViewModelSway::PreviewRestPose);
    schema.Action("PreviewSprintPose", &ViewModelSway::PreviewSprintPose);
    // The lower bounds apply to loaded values, so they are enforced once the fields have been
    // filled.
    schema.AfterDeserialize(&ViewModelSway::OnValidate);
}

void ViewModelSway::TargetRestPose()
{
    // This is a copy: a later change to RestPosition or RestEuler shows only when the pose is
    // targeted again.
    chosen = {RestPosition, RestEuler};
    sprintPoseChosen = false;
}

void ViewModelSway::TargetSprintPose()
{
    chosen = {SprintPosition, SprintEuler};
    sprintPoseChosen = true;
}

void ViewModelSway::BlendToRestPose()
{
    TargetRestPose();
    Log::Info("{} blends to its rest pose", DebugName());
}

void ViewModelSway::BlendToSprintPose()
{
    TargetSprintPose();
    Log::Info("{} blends to its sprint pose", DebugName());
}

void ViewModelSway::SnapToRestPose()
{
    TargetRestPose();
    // Setting `current` as well ends any blend under way; otherwise the next Update would carry on
    // from the old pose.
    PlaceItem(current = chosen);
}

void ViewModelSway::SnapToSprintPose()
{
    TargetSprintPose();
    PlaceItem(current = chosen);
}

void ViewModelSway::Start()
{
    // Update uses Item without a check, so the component switches itself off when there is none.
    if (!Item) {
        Log::Error("{} has no item to sway", DebugName());
        SetEnabled(false);
        return;
    }
    // Without this the first Update would measure cursor travel from the initial value of the
    // field and jolt the item.
    lastMousePosition = Input::MousePosition();
    SnapToRestPose();
}

void ViewModelSway::Update()
{
    // With no SprintStamina in the scene the player counts as not sprinting.
    const bool sprinting = SprintStamina::Instance() && SprintStamina::Instance()->IsSprinting;
    // The pose is targeted only when it disagrees with the sprint state, so one chosen through an
    // action lasts only while it agrees.
    if (sprinting && !sprintPoseChosen)
        TargetSprintPose();
    else if (!sprinting && sprintPoseChosen)
        TargetRestPose();

    const Vector2 input{Input::GetAxisRaw(InputAxis::Horizontal), Input::GetAxisRaw(InputAxis::Vertical)};
    const float scale = sprinting ? SprintSwayScale : 1;
    UpdateMoveSway(input, scale);
    UpdateMouseSway(scale);
    const float bob = ComputeBob(input.Magnitude() > 0.01f, sprinting ? SprintBobScale : 1);

    const float blend = Time::DeltaTime() * PoseBlendSpeed;
    // Euler angles blend number by number: from 350 to 10 the item turns back through 180, while
    // from -10 to 10 it goes the short way.
    current = {Vector3::Lerp(current.position, chosen.position, blend),
               Vector3::Lerp(current.euler, chosen.euler, blend)};
    const Vector3 position = current.position + moveSway + mouseSway + Vector3::Up * bob;
    const Quaternion rotation = Quaternion::Euler(current.euler + ComputeSwayRotation());
    // With an Inertia of 0.1 the item covers 0.9 of the gap in each frame, leaving 0.1 and then
    // 0.01 of it. At 1 it would not move at all.
    Item->SetLocalPosition(Vector3::Lerp(Item->LocalPosition(), position, 1 - Inertia));
    Item->SetLocalRotation(Quaternion::Lerp(Item->LocalRotation(), rotation, 1 - Inertia));
}

void ViewModelSway::OnValidate()
{
    // A rate of 0 would freeze its blend and a negative one would drive it away from the target. A
    // BobSpeed of 0 is allowed and merely holds the phase.
    for (float* rate : {&PoseBlendSpeed, &MoveSwaySmoothing, &MouseSwaySmoothing})
        *rate = std::max(*rate, 0.1f);
    BobSpeed = std::max(BobSpeed, 0.0f);
}

void ViewModelSway::UpdateMoveSway(Vector2 input, float scale)
{
    // The signs move the item against the step. For an item 0.5 m away a unit is 0.005 m, so a
    // full step right with MoveSwaySide 5 aims at x = -0.025 m. No input aims at zero, which
    // brings the item back.
    const Vector3 target{MoveSwaySide * -input.x, MoveSwayLift * input.Magnitude() / 2, MoveSwayBack * -input.y};
    moveSway = Vector3::Lerp(moveSway, target * (Unit() * scale), Time::DeltaTime() * MoveSwaySmoothing);
}

void ViewModelSway::UpdateMouseSway(float scale)
{
    constexpr float inputPerPixel = 0.01f;
    // The cursor, not the mouse: a locked cursor stands still however the mouse turns the view, and so does the item.
    const Vector2 pixels = Input::MousePosition() - std::exchange(lastMousePosition, Input::MousePosition());
    const Vector2 turn = pixels * inputPerPixel;
    // Ten pixels to the right make turn.x 0.1, which with the default settings gives amounts of
    // 0.3 in y and -0.1 in z.
    const Vector3 target{MouseSwayPitch * -turn.y, MouseSwayYaw * turn.x, MouseSwayRoll * -turn.x / 2};
    mouseSway = Vector3::Lerp(mouseSway, target * (Unit() * scale), Time::DeltaTime() * MouseSwaySmoothing);
}

float ViewModelSway::ComputeBob(bool moving, float scale)
{
    // Standing still resets the phase, so the bob is zero at once and every walk starts from the
    // middle of the wave.
    bobPhase = BobOnlyWhenMoving && !moving ? 0 : bobPhase + Time::DeltaTime() * BobSpeed;
    return std::sin(bobPhase) * Unit() * BobAmount * scale;
}

Vector3 ViewModelSway::ComputeSwayRotation() const
{
    // The sway is in metres and already contains the distance, which the division below takes out
    // again. A full step right at default settings yields -0.05 after dividing, so a yaw of -0.15
    // and a roll of 0.075 degrees, however far the item is.
    const Vector3 moveTilt{moveSway.z, moveSway.x, -moveSway.x / 2};
    return (moveTilt * MoveSwayTilt + mouseSway * MouseSwayTilt) / ScaleLength();
}

void ViewModelSway::PlaceItem(const Pose& pose) const
{
    if (!Item)
        return;
    Item->SetLocalPosition(pose.position);
    Item->SetLocalEulerAngles(pose.euler);
}

void ViewModelSway::Capture(Vector3& position, Vector3& euler) const
{
    // Without an item the stored pose stays as it was. With one, the pose is taken as it stands,
    // including any sway and bob in it at that moment.
    if (!Item) {
        Log::Warning("{} has no item whose pose it could take", DebugName());
        return;
    }
    position = Item->LocalPosition();
    euler = Item->LocalEulerAngles();
    Log::Info("Captured position [{}, {}, {}], rotation [{}, {}, {}]", position.x, position.y, position.z, euler.x,
              euler.y, euler.z);
}

void ViewModelSway::Preview(const Pose& pose) const
{
    // Neither `chosen` nor `current` changes, so a running Update draws the item back to its
    // blend.
    PlaceItem(pose);
    if (Item)
        Log::Info("{} previews a pose", DebugName());
    else
        Log::Warning("{} has no item to pose", DebugName());
}

}  // namespace cw
