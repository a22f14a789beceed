/*
 * Runs build mode from the choice of a piece to its spawning. BeginPlacement checks the piece, the
 * count and the camera, then creates a ghost and enters Placing. While that lasts, Update handles
 * input and refreshes the preview. ConfirmPlacement tests the ghost at its target, spawns the
 * piece and lowers the count, and the mode goes on while pieces are left. The ghost, the
 * definition and the mode belong together, so the mode is left through CancelPlacement, which
 * clears all three.
 */
#include "economy/building/grid_placement_manager.h"

#include "economy/building/placeable_definition.h"
#include "economy/building/placed_object.h"
#include "economy/building/placement_ghost.h"
#include "economy/building/placement_overlap_sensor.h"
#include "platform/input/input.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/material.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

// Both the growth and the wobble are timed by this, in seconds of game time.
constexpr float PopDuration = 0.15f;

/// It grows from half its size to a little too large, and settles.
float PopScale(float progress)
{
    constexpr float start = 0.5f, peak = 1.15f, peakAt = 0.6f;
    // Progress 0 gives 0.5, 0.3 gives 0.825, 0.6 gives the peak of 1.15, 0.8 gives 1.075, and 1
    // ends at 1.
    return progress < peakAt ? Mathf::Lerp(start, peak, progress / peakAt)
                             : Mathf::Lerp(peak, 1, Mathf::InverseLerp(peakAt, 1, progress));
}

Vector3 PopWobble(float elapsed)
{
    constexpr float reach = 0.03f, rateX = 50, rateZ = 45;
    // The two rates differ, so the piece does not just shake along one line. The reach fades
    // evenly to 0: halfway through it is 0.015.
    return Vector3{std::sin(elapsed * rateX), 0, std::sin(elapsed * rateZ)} * reach * (1 - elapsed / PopDuration);
}

}  // namespace

void GridPlacementManager::Describe(Schema<GridPlacementManager>& schema)
{
    using Self = GridPlacementManager;
    schema.Field("cellSize", &Self::cellSize);
    schema.Field("secondaryRayMask", &Self::secondaryRayMask);
    schema.Field("primaryRayMask", &Self::primaryRayMask);
    schema.Field("rayDistance", &Self::rayDistance);
    schema.Field("surfaceLayers", &Self::surfaceLayers);
    schema.Field("requireSurfaceLayer", &Self::requireSurfaceLayer);
    schema.Field("groundPlaneHeight", &Self::groundPlaneHeight);
    schema.Field("useGroundPlane", &Self::useGroundPlane);
    schema.Field("rotateKey", &Self::rotateKey);
    schema.Field("rotateBackKey", &Self::rotateBackKey);
    schema.Field("cancelKey", &Self::cancelKey);
    schema.Field("confirmMouseButton", &Self::confirmMouseButton);
    schema.Field("cancelMouseButton", &Self::cancelMouseButton);
    schema.Field("viewCamera", &Self::viewCamera);
    schema.Field("placedParent", &Self::placedParent);
    schema.Field("animateGhost", &Self::animateGhost);
    schema.Field("ghostMoveRate", &Self::ghostMoveRate);
    schema.Field("ghostTurnRate", &Self::ghostTurnRate);
    schema.Field("ghostMoveCurve", &Self::ghostMoveCurve);
    schema.Field("ghostTurnCurve", &Self::ghostTurnCurve);
    schema.Field("countKey", &Self::countKey);
    schema.Field("defaultCount", &Self::defaultCount);
    schema.Field("persistCount", &Self::persistCount);
    schema.Field("countLabel", &Self::countLabel);
    schema.Field("colorKey", &Self::colorKey);
    schema.Field("colorLabel", &Self::colorLabel);
    schema.Field("defaultVariantMaterial", &Self::defaultVariantMaterial);
    schema.Field("colorVariants", &Self::colorVariants);
    schema.Field("debugDraw", &Self::debugDraw);
    schema.Field("debugDrawNormals", &Self::debugDrawNormals);
    schema.Field("onBeginPlacement", &Self::onBeginPlacement);
    schema.Field("onCancelPlacement", &Self::onCancelPlacement);
    schema.Field("onPlaced", &Self::onPlaced);
    schema.Field("onConfirmFailed", &Self::onConfirmFailed);
    schema.Field("onRotate", &Self::onRotate);
    schema.Field("onGhostValid", &Self::onGhostValid);
    schema.Field("onGhostInvalid", &Self::onGhostInvalid);
    schema.Field("onCountChanged", &Self::onCountChanged);
    schema.Field("onNoCount", &Self::onNoCount);
    schema.Field("onColorVariantChanged", &Self::onColorVariantChanged);
    schema.Action("BeginPlacement", &Self::BeginPlacement);
    schema.Action("CancelPlacement", &Self::CancelPlacement);
    schema.Action("ConfirmPlacement", &Self::ConfirmPlacement);
    schema.Action("RotateClockwise", &Self::RotateClockwise);
    schema.Action("RotateCounterClockwise", &Self::RotateCounterClockwise);
    schema.Action("SetRequireSurfaceLayer", &Self::SetRequireSurfaceLayer);
    schema.Action("SetCount", &Self::SetCount);
    schema.Action("AddCount", &Self::AddCount);
    schema.Action("ReloadCount", &Self::ReloadCount);
    schema.Action("RestoreDefaultCount", &Self::RestoreDefaultCount);
    schema.Action("ResetCount", &Self::ResetCount);
    schema.Action("CycleColorVariant", &Self::CycleColorVariant);
    schema.Action("SetColorVariant", &Self::SetColorVariant);
    schema.Action("ClearColorVariant", &Self::ClearColorVariant);
    // GridMath divides by the cell size, so 0 would give no usable cell.
    schema.Check(
        [](const Self& manager) { return std::string(manager.cellSize > 0 ? "" : "cellSize must be above 0"); });
}

// Also works before this object's Awake has run, by searching the scene and claiming the instance.
// The result is null when the scene has none, so callers have to test it.
Ref<GridPlacementManager> GridPlacementManager::Instance()
{
    if (!Singleton::Instance()) {
        if (const auto found = FindObjectOfType<GridPlacementManager>())
            found->TakeInstance();
        else
            Log::Warning("The scene has no GridPlacementManager");
    }
    return Singleton::Instance();
}

void GridPlacementManager::BeginPlacement(Ref<PlaceableDefinition> definition)
{
    // The checks come before the current placement is touched, so a refused piece leaves one under
    // way as it was.
    if (!definition)
        return Log::Error("{} was given nothing to place", DebugName());
    if (!definition->previewPrefab)
        return Log::Error("{} has no preview prefab", definition->id);
    if (!HasCount())
        return ReportNoCount(definition);
    if (!viewCamera)
        viewCamera = Camera::Main();
    if (!viewCamera)
        return Log::Error("{} has no camera to aim with", DebugName());

    // Changing pieces sends no cancel events, but it passes through Idle: listeners to
    // PlacingChanged hear Idle and then Placing.
    CancelPlacement(false);
    currentDefinition = definition;
    CreateGhost();
    // Comes after the definition and CreateGhost, so that listeners to the change find the new
    // placement set up.
    SetMode(BuildMode::Placing);
    onBeginPlacement.Invoke();
}

void GridPlacementManager::CancelPlacement(bool notify)
{
    if (!IsPlacing())
        return;
    DestroyGhost();
    currentDefinition = nullptr;
    SetMode(BuildMode::Idle);
    // Without notify only the two cancel events are left out; SetMode has already reported the
    // change to Idle. As everything is cleared by now, a listener may begin a new placement.
    if (!notify)
        return;
    PlacementCancelled.Invoke();
    onCancelPlacement.Invoke();
}

bool GridPlacementManager::ConfirmPlacement()
{
    if (!IsPlacing() || !ghost)
        return false;
    // The piece appears at the target, so that is the place to test, however far behind the ghost is gliding.
    ghost->SnapToTarget();
    // The sensor's last result belongs to the place the ghost had before the snap.
    if (ghost->sensor)
        ghost->sensor->Rescan();
    if (!ghost->CheckValid() || !currentDefinition->placedPrefab)
        return Refuse(ghost->GetInvalidReason());
    // The count may have fallen since the mode began. This ends the mode, whereas a refused place
    // keeps it open for another try.
    if (!HasCount()) {
        ReportNoCount(currentDefinition);
        onConfirmFailed.Invoke();
        CancelPlacement(true);
        return false;
    }
    // The piece comes first: whoever hears of the new count may end the mode.
    SpawnPlaced();
    DecrementCount();
    onPlaced.Invoke();
    // The last piece ends the mode as a success, so no cancel events go out. If a listener has
    // already ended it, the call does nothing.
    if (!HasCount())
        CancelPlacement(false);
    return true;
}

void GridPlacementManager::RotateClockwise()
{
    // Wiring may call this outside build mode; then nothing turns and no event goes out.
    if (!ghost)
        return;
    ghost->RotateClockwise();
    onRotate.Invoke();
}

void GridPlacementManager::RotateCounterClockwise()
{
    if (!ghost)
        return;
    ghost->RotateCounterClockwise();
    onRotate.Invoke();
}

void GridPlacementManager::Awake()
{
    // A second manager stops here, before it reads the count or writes to the labels.
    if (!ClaimInstanceOrDestroy())
        return Log::Warning("{} is a second GridPlacementManager, and is removed", DebugName());
    if (!viewCamera)
        viewCamera = Camera::Main();
    countCache = Count();
    RefreshCountLabel();
    RefreshColorLabel();
}

void GridPlacementManager::Update()
{
    if (!IsPlacing())
        return;
    // Input may end the mode, so UpdatePreview has to cope with having no ghost.
    HandleInput();
    UpdatePreview();
}

void GridPlacementManager::HandleInput()
{
    if (Input::GetKeyDown(rotateKey))
        RotateClockwise();
    // With KeyCode::None there is no key for turning back.
    if (rotateBackKey != KeyCode::None && Input::GetKeyDown(rotateBackKey))
        RotateCounterClockwise();
    if (Input::GetKeyDown(colorKey))
        CycleColorVariant();
    if (Input::GetMouseButtonDown(confirmMouseButton))
        ConfirmPlacement();
    // Comes after the confirm: with both in one frame the piece is placed first, and if it was the
    // last one, nothing is left to cancel.
    if (Input::GetKeyDown(cancelKey) || Input::GetMouseButtonDown(cancelMouseButton))
        CancelPlacement(true);
}

void GridPlacementManager::SetMode(BuildMode newMode)
{
    // The new mode is stored before the event, so listeners that read it see the new value.
    // Setting the same mode again tells nobody.
    if (std::exchange(mode, newMode) != newMode)
        PlacingChanged.Invoke(newMode);
}

// Takes the definition as an argument because BeginPlacement calls this before currentDefinition
// is set.
void GridPlacementManager::ReportNoCount(Ref<PlaceableDefinition> definition)
{
    PlacementFailed.Invoke(definition, "No pieces left. A feeder station makes more.");
    onNoCount.Invoke();
}

bool GridPlacementManager::Refuse(const std::string& reason)
{
    PlacementFailed.Invoke(currentDefinition, reason);
    onConfirmFailed.Invoke();
    return false;
}

void GridPlacementManager::SpawnPlaced()
{
    // The target is used, not the gliding ghost, so the piece stands exactly where it was tested.
    const Vector3 position = ghost->TargetPosition();
    const Quaternion rotation = ghost->TargetRotation();
    const auto object = Instantiate(currentDefinition->placedPrefab, position, rotation, placedParent);
    object->SetName(Format("{} {}", currentDefinition->id, Time::FrameCount()));
    auto piece = object->GetComponent<PlacedObject>();
    // A prefab without the component gets one, as the cell, the rotation and the material are
    // handed over through it.
    if (!piece)
        piece = object->AddComponent<PlacedObject>();
    piece->Init(currentDefinition, GridMath::WorldToCell(position, cellSize), ghost->RotationSteps());
    piece->SetMaterial(CurrentVariantMaterial());
    // Where there is a separate model, only that is animated, and the piece's own transform stays
    // on the grid.
    StartRoutine(PopIn(piece->model ? piece->model : piece->transform));
    Placed.Invoke(currentDefinition, position, rotation);
    StartRoutine(RefreshGhostNextStep());
}

Routine GridPlacementManager::PopIn(Ref<Transform> target)
{
    // The growth multiplies this scale, so a prefab of another size than 1 keeps its proportions.
    const Vector3 scale = target->LocalScale();
    const Vector3 position = target->Position();
    for (float elapsed = 0; elapsed < PopDuration;) {
        elapsed += Time::DeltaTime();
        target->SetLocalScale(scale * PopScale(elapsed / PopDuration));
        target->SetPosition(position + PopWobble(elapsed));
        co_await NextFrame{};
        // The piece may have been destroyed during the wait.
        if (!target)
            co_return;
    }
    // The last frame usually overshoots the duration, so the exact values are put back.
    target->SetLocalScale(scale);
    target->SetPosition(position);
}

Routine GridPlacementManager::RefreshGhostNextStep()
{
    // The new piece now stands where the ghost is. Its colliders take part once physics has
    // stepped, and only then is the ghost tested again. By that time the mode may be over and the
    // ghost gone.
    co_await WaitForFixedUpdate{};
    if (ghost)
        ghost->RefreshValidity();
}

}  // namespace cw
