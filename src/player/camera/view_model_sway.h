#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Makes an item held before the camera lag behind the player's steps and turns, bob while walking, and drop into
/// another pose for running. Poses are local to the item's parent. Amounts of sway are per cent of the item's distance
/// from that parent, so the same settings suit near and far items.
class ViewModelSway : public Behaviour {
public:
    Ref<Transform> Item;
    Vector3 RestPosition;
    Vector3 RestEuler;
    Vector3 SprintPosition;
    Vector3 SprintEuler;
    float PoseBlendSpeed = 10;
    float MoveSwaySide = 5;
    float MoveSwayLift = 3;
    float MoveSwayBack = 5;
    float MoveSwaySmoothing = 8;
    float MoveSwayTilt = 3;
    float MouseSwayYaw = 3;
    float MouseSwayPitch = 3;
    float MouseSwayRoll = 2;
    float MouseSwaySmoothing = 10;
    float MouseSwayTilt = 2;
    float BobAmount = 2;
    float BobSpeed = 10;  ///< Radians per second.
    bool BobOnlyWhenMoving = true;
    float SprintSwayScale = 1.5f;
    float SprintBobScale = 1.8f;
    float Inertia = 0.1f;  ///< The share of the way to its pose that the item leaves for the next frame.

    static void Describe(Schema<ViewModelSway>& schema);

    /// The item eases into a targeted pose, and is put into a snapped one at once.
    void TargetRestPose();
    void TargetSprintPose();
    void BlendToRestPose();
    void BlendToSprintPose();
    void SnapToRestPose();
    void SnapToSprintPose();

    /// For finding good poses: take the item's present pose as one, or show one without choosing it.
    void CaptureRestPose() { Capture(RestPosition, RestEuler); }
    void CaptureSprintPose() { Capture(SprintPosition, SprintEuler); }
    void PreviewRestPose() { Preview({RestPosition, RestEuler}); }
    void PreviewSprintPose() { Preview({SprintPosition, SprintEuler}); }

private:
    struct Pose {
        Vector3 position;
        Vector3 euler;
    };

    void Start() override;
    void Update() override;
    void OnValidate();
    /// Metres for an amount of 1.
    float Unit() const { return ScaleLength() / 100; }
    float ScaleLength() const { return std::max(chosen.position.Magnitude(), 0.1f); }
    void UpdateMoveSway(Vector2 input, float scale);
    void UpdateMouseSway(float scale);
    float ComputeBob(bool moving, float scale);
    Vector3 ComputeSwayRotation() const;
    void PlaceItem(const Pose& pose) const;
    void Capture(Vector3& position, Vector3& euler) const;
    void Preview(const Pose& pose) const;

    Pose chosen;
    Pose current;
    Vector3 moveSway;
    Vector3 mouseSway;
    float bobPhase = 0;
    Vector2 lastMousePosition;
    bool sprintPoseChosen = false;
};

}  // namespace cw
