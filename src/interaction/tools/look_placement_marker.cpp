/*
 * Moves a marker to the point the player looks at on this object, and spawns a prefab there on
 * request. BeginPlacement sets `placing`, FollowLook then updates the marker each frame, and Place
 * or a look elsewhere ends it through Hide.
 */
#include "interaction/tools/look_placement_marker.h"

#include "interaction/controller/hands.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "player/camera/orbit_follow_camera.h"

namespace cw {

namespace {

constexpr float Reach = 10;
constexpr Vector3 ParkingPosition{-100, -100, -100};

}  // namespace

void LookPlacementMarker::Describe(Schema<LookPlacementMarker>& schema)
{
    schema.Field("marker", &LookPlacementMarker::marker);
    schema.Field("placePrefab", &LookPlacementMarker::placePrefab);
    schema.Action("BeginPlacement", &LookPlacementMarker::BeginPlacement);
    schema.Action("Hide", &LookPlacementMarker::Hide);
    schema.Action("Place", &LookPlacementMarker::Place);
}

void LookPlacementMarker::BeginPlacement()
{
    placing = true;
    // At once, or a Place in this very frame would find the marker still parked.
    FollowLook();
}

void LookPlacementMarker::Hide()
{
    placing = false;
    Log::Info("Placement ended");
    marker->transform->SetPosition(ParkingPosition);
}

void LookPlacementMarker::Place()
{
    if (!placing)
        return;
    // The position comes from the marker, so this must precede Hide, which moves it away.
    Instantiate(placePrefab, marker->transform->Position(), placePrefab->transform->LocalRotation());
    Hide();
}

void LookPlacementMarker::FollowLook()
{
    // Empty hands leave `placing` set and the marker where it is.
    if (!placing || !Hands::AreFull())
        return;
    const Transform& eye = *OrbitFollowCamera::Instance()->transform;
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), Reach);
    // A miss, or a hit on any other object, ends placing until BeginPlacement is called again.
    if (!hit || hit->collider->gameObject != gameObject)
        return Hide();
    marker->transform->SetPosition(hit->point);
}

}  // namespace cw
