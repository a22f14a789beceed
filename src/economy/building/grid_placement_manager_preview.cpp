/*
 * Creates the ghost, aims it and removes it. UpdatePreview turns the pointer into a ray, FindAim
 * turns the ray into a grid position and a normal, and the ghost receives these as its target,
 * with a flag for whether the surface counts. CreateGhost reads currentDefinition and viewCamera
 * without a check, so both have to be set by then. Debug lines last until the next update clears
 * them.
 */
#include "economy/building/grid_placement_manager.h"

#include "economy/building/placeable_definition.h"
#include "economy/building/placed_object.h"
#include "economy/building/placement_ghost.h"
#include "economy/building/placement_overlap_sensor.h"
#include "platform/assets/resources.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/line_renderer.h"
#include "platform/rendering/material.h"

namespace cw {
namespace {

constexpr float ShortDebugLine = 0.5f;
constexpr float LongDebugLine = 0.8f;

}  // namespace

void GridPlacementManager::ConfigureGhostAnimation(bool animate, float moveRate, float turnRate)
{
    animateGhost = animate;
    ghostMoveRate = moveRate;
    ghostTurnRate = turnRate;
    ApplyGhostSettings();
}

void GridPlacementManager::SetGhostCurves(AnimationCurve move, AnimationCurve turn)
{
    ghostMoveCurve = std::move(move);
    ghostTurnCurve = std::move(turn);
    ApplyGhostSettings();
}

void GridPlacementManager::CreateGhost()
{
    const auto object = Instantiate(currentDefinition->previewPrefab);
    object->SetName("Ghost of " + currentDefinition->id);
    // Before the ghost, which looks for its sensor as it wakes.
    if (!object->GetComponentInChildren<PlacementOverlapSensor>())
        object->AddComponent<PlacementOverlapSensor>();
    ghost = object->GetComponent<PlacementGhost>();
    if (!ghost)
        ghost = object->AddComponent<PlacementGhost>();
    ApplyGhostSettings();
    ghost->Init(currentDefinition, viewCamera->transform);
    // Added only after Init, so a report made within Init does not reach the manager's events.
    ghost->ValidityChanged.AddListener(this, &GridPlacementManager::OnGhostValidityChanged);
    lastPreviewPosition = Vector3::Zero;
    currentNormal = Vector3::Up;
}

void GridPlacementManager::DestroyGhost()
{
    ClearDebugLines();
    // The member is emptied first, so a second call finds no ghost. The listener goes before the
    // object, so a late report cannot raise the manager's events.
    if (const auto old = std::exchange(ghost, nullptr)) {
        old->ValidityChanged.RemoveListeners(this);
        Destroy(old->gameObject);
    }
}

// The setters may run while there is no ghost. Their values then wait in the fields until
// CreateGhost calls this.
void GridPlacementManager::ApplyGhostSettings()
{
    if (ghost)
        ghost->ConfigureAnimation(animateGhost, ghostMoveRate, ghostTurnRate, ghostMoveCurve, ghostTurnCurve);
}

void GridPlacementManager::UpdatePreview()
{
    // This has to come before FindAim, which may already draw a line for the current update.
    ClearDebugLines();
    if (!ghost || !viewCamera)
        return;
    const Ray ray = AimRay();
    const std::optional<Aim> aim = FindAim(ray);
    if (!aim) {
        // Left where it was, the ghost would promise a place that the crosshair no longer points at.
        ghost->LoseTarget();
        return;
    }

    // Read before currentNormal changes, or the comparison at the end would never find a
    // difference.
    const SurfaceKind previousKind = CurrentSurfaceKind();
    currentNormal = aim->normal;
    onSurfaceLayer = aim->onSurfaceLayer;
    const bool usable = onSurfaceLayer || !requireSurfaceLayer;
    // On a surface that does not count, the ghost is given the up direction, while currentNormal
    // keeps the real normal for SurfaceKindChanged and the debug lines.
    const Vector3 normal = usable ? currentNormal : Vector3::Up;
    Vector3 offset = currentDefinition->pivotOffset;
    // Turning the offset with the ghost's yaw shifts an aligned piece along its own axes instead
    // of the world's.
    if (usable && currentDefinition->alignToSurface)
        offset = currentDefinition->GetPlacementRotation(normal, viewCamera->transform, ghost->Yaw()) * offset;
    lastPreviewPosition = aim->position + offset;
    ghost->SetTarget(lastPreviewPosition, normal, usable);

    DrawDebugLines(ray, usable);
    if (CurrentSurfaceKind() != previousKind)
        SurfaceKindChanged.Invoke(CurrentSurfaceKind());
}

Ray GridPlacementManager::AimRay() const
{
    // A captured mouse has no position: the crosshair stands in for it.
    if (Cursor::LockState() == CursorLockMode::Locked)
        return viewCamera->ViewportPointToRay({0.5f, 0.5f});
    return viewCamera->ScreenPointToRay(Input::MousePosition());
}

std::optional<GridPlacementManager::Aim> GridPlacementManager::FindAim(const Ray& ray)
{
    // Triggers are passed over, or the ghost would climb its own sensor.
    const auto cast = [&](LayerMask mask) {
        return Physics::Raycast(ray.origin, ray.direction, rayDistance, {mask, QueryTriggerInteraction::Ignore});
    };
    const auto primary = cast(primaryRayMask);
    // The second ray is cast only when the first finds nothing, so a distant primary hit wins over
    // a nearer secondary one.
    if (const auto hit = primary ? primary : cast(secondaryRayMask)) {
        Aim aim{SnapToGrid(hit->point), hit->normal, surfaceLayers.Contains(hit->collider->gameObject->Layer())};
        // A placed piece that only the second ray finds keeps the plainly snapped point.
        if (primary && hit->collider->GetComponentInParent<PlacedObject>()) {
            aim.position = GridMath::SnapWithNormalOffset(hit->point, hit->normal, cellSize);
            DrawDebugLine(hit->point, hit->normal * ShortDebugLine, Color::Yellow);
        }
        return aim;
    }
    // The plane has no layer, so its aim keeps the defaults: normal up and onSurfaceLayer false.
    // While requireSurfaceLayer is set, UpdatePreview therefore passes it on as not usable.
    if (const auto point = useGroundPlane ? GroundPlanePoint(ray) : std::nullopt)
        return Aim{*point};
    return std::nullopt;
}

std::optional<Vector3> GridPlacementManager::GroundPlanePoint(const Ray& ray) const
{
    // A level ray never meets the plane, and the division below would be by zero or close to it.
    if (Mathf::Approximately(ray.direction.y, 0))
        return std::nullopt;
    // From height 2 to a plane at 0, a direction.y of -0.5 gives a distance of 4. With 0.5 it
    // gives -4, which lies behind the origin and is turned down. rayDistance does not limit this.
    const float distance = (groundPlaneHeight - ray.origin.y) / ray.direction.y;
    return distance > 0 ? std::optional(SnapToGrid(ray.GetPoint(distance))) : std::nullopt;
}

void GridPlacementManager::DrawDebugLines(const Ray& ray, bool usable)
{
    constexpr Color magenta{1, 0, 1};
    constexpr Vector3 aside{0.1f, 0, 0};
    DrawDebugLine(ray.origin, ray.direction * rayDistance, Color::Cyan);
    DrawDebugLine(lastPreviewPosition, Vector3::Up * ShortDebugLine, Color::Green);
    if (!debugDrawNormals)
        return;
    DrawDebugLine(lastPreviewPosition, currentNormal * LongDebugLine, magenta);
    // Moved aside so that it does not lie on the other lines that start at the same point.
    if (!usable)
        DrawDebugLine(lastPreviewPosition + aside, Vector3::Up * LongDebugLine, Color::Cyan);
}

void GridPlacementManager::DrawDebugLine(Vector3 from, Vector3 along, Color color)
{
    if (!debugDraw)
        return;
    const auto line = debugLines.emplace_back(GameObject::Create("Debug line"))->AddComponent<LineRenderer>();
    line->positions = {from, from + along};
    line->startColor = line->endColor = color;
    line->SetSharedMaterial(Resources::Load<Material>("line"));
}

void GridPlacementManager::ClearDebugLines()
{
    // This does not ask for debugDraw, so lines drawn before it was switched off are still
    // removed.
    for (const Ref<GameObject>& line : std::exchange(debugLines, {}))
        Destroy(line);
}

}  // namespace cw
