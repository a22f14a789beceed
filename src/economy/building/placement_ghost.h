#pragma once

#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace cw {

class Material;
class PlaceableDefinition;
class PlacementOverlapSensor;
class Renderer;

/// The see-through preview of a build piece. It glides to its target, and is green or red by what is in the way.
class PlacementGhost : public Behaviour {
public:
    Color validColor{0, 1, 0, 0.5f};
    Color invalidColor{1, 0, 0, 0.5f};
    std::vector<Ref<Renderer>> renderers;  ///< All active ones on and below it, when empty.
    Ref<PlacementOverlapSensor> sensor;    ///< The first on or below it, when not set.
    bool animate = true;
    float moveRate = 20;       ///< Whole moves per second; at 0 or less it jumps.
    float turnRate = 15;       ///< Likewise.
    AnimationCurve moveCurve;  ///< Progress to blend, which may overshoot. Linear without keys.
    AnimationCurve turnCurve;
    Event<bool> ValidityChanged;  ///< At every SetValidTint, changed or not.

    static void Describe(Schema<PlacementGhost>& schema);
    static bool IsNear(Vector3 a, Vector3 b, float tolerance) { return (a - b).SqrMagnitude() < tolerance * tolerance; }

    void Init(Ref<PlaceableDefinition> piece, Ref<Transform> camera);
    void SetCameraTransform(Ref<Transform> camera) { cameraTransform = camera; }
    void ConfigureAnimation(bool animated, float move, float turn, AnimationCurve moveShape, AnimationCurve turnShape);
    void SetAnimate(bool value);

    Ref<PlaceableDefinition> Definition() const { return definition; }
    Ref<PlacementOverlapSensor> Sensor() const { return sensor; }
    Vector3 SurfaceNormal() const { return surfaceNormal; }
    Vector3 TargetPosition() const { return targetPosition; }
    Quaternion TargetRotation() const { return targetRotation; }
    /// Degrees, from 0 up to 360.
    float Yaw() const { return yaw; }
    /// Quarter turns, 0..3.
    int RotationSteps() const;

    /// On a surface that is not usable it stands upright, and the piece's surface rules do not apply.
    void SetTarget(Vector3 position, Vector3 normal, bool usable);
    /// From nowhere, the ghost appears at the position at once.
    void SetTargetPosition(Vector3 position);
    /// Hides the ghost until it is given a target again: there is nowhere near to aim at.
    void LoseTarget();
    void SetSurface(Vector3 normal, bool usable);
    void SnapToPosition(Vector3 position);
    void SnapToTarget();
    void RotateClockwise();
    void RotateCounterClockwise();
    void SetYaw(float degrees);
    void ResetYaw() { SetYaw(0); }

    /// What the tint says, which may lag behind CheckValid.
    bool IsValid() const { return isValid; }
    bool CheckValid() const { return hasTarget && !IsBlocked() && IsSurfaceAllowed(); }
    /// For the player to read.
    std::string GetInvalidReason() const;
    /// Rescans, and tints by the sensor alone.
    void RefreshValidity();
    void SetValidTint(bool valid);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void PrepareMaterials();
    void ShowRenderers(bool shown);
    void StepMove();
    void StepTurn();
    void Turn(float degrees);
    void UpdateTargetRotation();
    void OnSensorChanged(bool empty) { SetValidTint(empty && IsSurfaceAllowed()); }
    bool IsBlocked() const;
    bool IsSurfaceAllowed() const;

    Ref<PlaceableDefinition> definition;
    std::vector<Ref<Material>> previewMaterials;  ///< Copies that its renderers own.
    bool isValid = true;
    float yaw = 0;
    Vector3 surfaceNormal = Vector3::Up;
    bool surfaceUsable = false;
    Ref<Transform> cameraTransform;
    bool hasTarget = true;  ///< Not from Init until it is first sent somewhere, nor after LoseTarget.
    Vector3 targetPosition;
    Quaternion targetRotation;
    Vector3 moveStart;
    Quaternion turnStart;
    float moveProgress = 1;
    float turnProgress = 1;
};

}  // namespace cw
