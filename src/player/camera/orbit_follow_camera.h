#pragma once

#include "platform/physics/raycast_hit.h"
#include "platform/scene/layers.h"
#include "platform/scene/singleton.h"

#include <array>

namespace cw {

/// The player's view. It orbits a target and pulls in when something comes between them; at distance 0 it is the first
/// person. It reads no input itself. Instance() is the one that woke last. Angles are degrees, a sharpness per second.
class OrbitFollowCamera : public Behaviour, public Singleton<OrbitFollowCamera> {
public:
    /// The preference that holds LookSensitivity, and its value until the player has chosen one.
    static constexpr std::string_view SensitivityKey = "LookSensitivity";
    static constexpr float DefaultSensitivity = 1.3f;

    Vector2 Framing;  ///< Metres along the camera's own right and up.
    float TrackSharpness = 10000;
    float StartDistance = 6;
    float MinZoomDistance = 0;
    float MaxZoomDistance = 10;
    float ZoomSpeed = 5;
    float DistanceSharpness = 10;

    bool InvertHorizontal = false;
    bool InvertVertical = false;
    float MinPitch = -90;
    float MaxPitch = 90;
    float LookSensitivity = 1;  ///< Degrees per unit of look input; replaced by the preference.
    float TurnSharpness = 10000;
    bool RotateWithPlatform = false;

    float OccluderProbeRadius = 0.2f;
    LayerMask OccluderLayers = LayerMask::Everything;
    float OccluderSharpness = 10000;
    std::vector<Ref<Collider>> ExcludedColliders;

    /// The level direction that it looks along.
    Vector3 HeadingDirection = Vector3::Forward;
    /// The distance that it eases to when nothing is in the way.
    float DesiredDistance = 0;

    static void Describe(Schema<OrbitFollowCamera>& schema);

    Ref<Transform> CachedTransform() const { return transform; }
    Ref<Transform> FollowTarget() const { return followTarget; }
    /// Also turns the camera to the target's forward.
    void SetTarget(Ref<Transform> target);
    /// One frame: look.x turns right and look.y up. The invert flags flip `look` in place. Does nothing without a
    /// target.
    void ApplyInput(float dt, float zoomInput, Vector3& look);
    void ReloadRotationSpeed();

private:
    void Awake() override;
    void OnEnable() override { ReloadRotationSpeed(); }
    void ClampStartDistance();
    void Orbit(Vector3 look, float dt);
    void Zoom(float zoomInput);
    void EaseDistance(float dt);

    Ref<Transform> followTarget;
    Vector3 trackedPoint;
    float pitch = 0;
    float currentDistance = 0;
    bool obstructed = false;
    std::array<RaycastHit, 32> occluderHits;
};

}  // namespace cw
