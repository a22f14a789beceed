/*
 * Turns, zooms and moves a camera about a followed transform. ApplyInput does the work of an
 * update: it turns the view, adjusts the wished distance, eases the tracked point and the real
 * distance, and then places the camera. HeadingDirection, pitch and DesiredDistance respond at
 * once, while the rotation, trackedPoint and currentDistance ease after them. SetTarget must come
 * first, as without a target ApplyInput does nothing.
 */
#include "player/camera/orbit_follow_camera.h"

#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

void OrbitFollowCamera::Describe(Schema<OrbitFollowCamera>& schema)
{
    schema.Field("Framing", &OrbitFollowCamera::Framing);
    schema.Field("TrackSharpness", &OrbitFollowCamera::TrackSharpness);
    schema.Field("StartDistance", &OrbitFollowCamera::StartDistance);
    schema.Field("MinZoomDistance", &OrbitFollowCamera::MinZoomDistance);
    schema.Field("MaxZoomDistance", &OrbitFollowCamera::MaxZoomDistance);
    schema.Field("ZoomSpeed", &OrbitFollowCamera::ZoomSpeed);
    schema.Field("DistanceSharpness", &OrbitFollowCamera::DistanceSharpness);
    schema.Field("InvertHorizontal", &OrbitFollowCamera::InvertHorizontal);
    schema.Field("InvertVertical", &OrbitFollowCamera::InvertVertical);
    schema.Field("MinPitch", &OrbitFollowCamera::MinPitch);
    schema.Field("MaxPitch", &OrbitFollowCamera::MaxPitch);
    schema.Field("LookSensitivity", &OrbitFollowCamera::LookSensitivity);
    schema.Field("TurnSharpness", &OrbitFollowCamera::TurnSharpness);
    schema.Field("RotateWithPlatform", &OrbitFollowCamera::RotateWithPlatform);
    schema.Field("OccluderProbeRadius", &OrbitFollowCamera::OccluderProbeRadius);
    schema.Field("OccluderLayers", &OrbitFollowCamera::OccluderLayers);
    schema.Field("OccluderSharpness", &OrbitFollowCamera::OccluderSharpness);
    schema.Field("ExcludedColliders", &OrbitFollowCamera::ExcludedColliders);
    schema.Action("ReloadRotationSpeed", &OrbitFollowCamera::ReloadRotationSpeed);
    // Keeps the starting distance within the zoom limits once the fields have been read.
    schema.AfterDeserialize(&OrbitFollowCamera::ClampStartDistance);
}

void OrbitFollowCamera::ClampStartDistance()
{
    StartDistance = Mathf::Clamp(StartDistance, MinZoomDistance, MaxZoomDistance);
}

void OrbitFollowCamera::Awake()
{
    TakeInstance();
    // Starting with both distances equal keeps the camera from gliding in or out at first.
    currentDistance = DesiredDistance = StartDistance;
    ReloadRotationSpeed();
}

void OrbitFollowCamera::ReloadRotationSpeed()
{
    // Replaces the LookSensitivity set through the schema with the player's stored preference,
    // since Awake calls this too.
    LookSensitivity = PlayerPrefs::GetFloat(SensitivityKey, DefaultSensitivity);
}

// The target must not be null. The tracked point jumps straight to it instead of easing across
// from the old target, while pitch and distance carry over.
void OrbitFollowCamera::SetTarget(Ref<Transform> target)
{
    followTarget = target;
    HeadingDirection = target->Forward();
    trackedPoint = target->Position();
}

void OrbitFollowCamera::ApplyInput(float dt, float zoomInput, Vector3& look)
{
    if (!followTarget)
        return;
    // Flips the caller's own vector, so the same variable must not be passed in twice without
    // being read afresh.
    if (InvertHorizontal)
        look.x = -look.x;
    if (InvertVertical)
        look.y = -look.y;

    // The order matters: EaseDistance casts backwards along the rotation that Orbit sets, from the
    // tracked point moved just before it, up to the distance that Zoom leaves.
    Orbit(look, dt);
    Zoom(zoomInput);
    trackedPoint = Vector3::Lerp(trackedPoint, followTarget->Position(), Mathf::SmoothingFactor(TrackSharpness, dt));
    EaseDistance(dt);
    transform->SetPosition(trackedPoint + transform->TransformDirection({Framing.x, Framing.y, -currentDistance}));
}

void OrbitFollowCamera::Orbit(Vector3 look, float dt)
{
    const Vector3 up = followTarget->Up();
    const Vector3 turned = Quaternion::AngleAxis(look.x * LookSensitivity, up) * HeadingDirection;
    // Each change of up shortens the heading; left so, it would fade away on a long walk round a planet.
    const Vector3 level = Vector3::ProjectOnPlane(turned, up).Normalized();
    // A heading that runs along the new up has no level part left, so the target's forward takes
    // its place.
    HeadingDirection = level == Vector3::Zero ? followTarget->Forward() : level;
    // Raising the look lowers the pitch. From 85, a look of -2 at sensitivity 4 gives 93, which a
    // MaxPitch of 90 holds at 90.
    pitch = Mathf::Clamp(pitch - look.y * LookSensitivity, MinPitch, MaxPitch);

    const Quaternion target = Quaternion::LookRotation(HeadingDirection, up) * Quaternion::Euler(pitch, 0, 0);
    transform->SetRotation(Quaternion::Slerp(transform->Rotation(), target, Mathf::SmoothingFactor(TurnSharpness, dt)));
}

void OrbitFollowCamera::Zoom(float zoomInput)
{
    // Zooming starts from where the player sees the camera to be.
    if (obstructed && zoomInput != 0)
        DesiredDistance = currentDistance;
    // If a wall holds a camera that wants 8 at 3, an input of -1 at speed 1 gives 2. Counted from
    // 8 it would give 7, still behind the wall, and nothing would seem to happen.
    DesiredDistance = Mathf::Clamp(DesiredDistance + zoomInput * ZoomSpeed, MinZoomDistance, MaxZoomDistance);
}

void OrbitFollowCamera::EaseDistance(float dt)
{
    const int count =
        Physics::SphereCastNonAlloc(trackedPoint, OccluderProbeRadius, -transform->Forward(), occluderHits,
                                    DesiredDistance, {OccluderLayers, QueryTriggerInteraction::Ignore});
    const auto hits = std::span(occluderHits).first(count);
    // Takes the first acceptable hit, which relies on the cast listing hits by rising distance. A
    // distance of 0 is passed over, as it would pull the camera right onto the tracked point.
    const auto nearest = std::ranges::find_if(hits, [this](const RaycastHit& hit) {
        return hit.distance > 0 && std::ranges::count(ExcludedColliders, hit.collider) == 0;
    });

    obstructed = nearest != hits.end();
    // Separate sharpness values let the camera close in on an obstacle at one rate and drift back
    // out at another.
    currentDistance = Mathf::Lerp(currentDistance, obstructed ? nearest->distance : DesiredDistance,
                                  Mathf::SmoothingFactor(obstructed ? OccluderSharpness : DistanceSharpness, dt));
}

}  // namespace cw
