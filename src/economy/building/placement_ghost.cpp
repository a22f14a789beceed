/*
 * Drives the preview of a build piece: callers send it a position, a surface and a yaw, and Update
 * carries its transform there. Position and rotation are two separate glides, each with a start, a
 * target and a progress from 0 to 1, where 1 means arrived. The tint follows the sensor's
 * OccupancyChanged and RefreshValidity, and can differ from CheckValid, which also weighs the
 * target and the surface. Until Init gives it a definition, no surface is refused.
 */
#include "economy/building/placement_ghost.h"

#include "economy/building/placeable_definition.h"
#include "economy/building/placement_overlap_sensor.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// Smaller changes of the target do not start a new glide.
constexpr float LeastMove = 0.001f;
constexpr float LeastTurn = 0.1f;

/// Moves `progress` on by this frame, and returns the blend for it.
float Advance(float& progress, float rate, const AnimationCurve& curve)
{
    // At a rate of 20 and frames of 0.02 s the progress runs 0.4, 0.8, 1: the clamp ends the glide
    // on the third frame.
    progress = Mathf::Clamp01(progress + Time::DeltaTime() * rate);
    return curve.keys.empty() ? progress : curve.Evaluate(progress);
}

}  // namespace

void PlacementGhost::Describe(Schema<PlacementGhost>& schema)
{
    using Self = PlacementGhost;
    schema.Field("validColor", &Self::validColor);
    schema.Field("invalidColor", &Self::invalidColor);
    schema.Field("renderers", &Self::renderers);
    schema.Field("sensor", &Self::sensor);
    schema.Field("animate", &Self::animate);
    schema.Field("moveRate", &Self::moveRate);
    schema.Field("turnRate", &Self::turnRate);
    schema.Field("moveCurve", &Self::moveCurve);
    schema.Field("turnCurve", &Self::turnCurve);
}

void PlacementGhost::Init(Ref<PlaceableDefinition> piece, Ref<Transform> camera)
{
    definition = piece;
    cameraTransform = camera;
    // Yaw and surface go back to their defaults, so that a new piece does not inherit the turn of
    // the one before.
    yaw = 0;
    surfaceNormal = Vector3::Up;
    surfaceUsable = false;
    hasTarget = false;
    targetRotation = Quaternion::Identity;
    transform->SetRotation(targetRotation);
    SetValidTint(true);
}

void PlacementGhost::ConfigureAnimation(bool animated, float move, float turn, AnimationCurve moveShape,
                                        AnimationCurve turnShape)
{
    animate = animated;
    moveRate = move;
    turnRate = turn;
    moveCurve = std::move(moveShape);
    turnCurve = std::move(turnShape);
}

void PlacementGhost::SetAnimate(bool value)
{
    animate = value;
    // Update no longer steps a glide once this is off, so a ghost still under way would hang
    // between start and target.
    if (!animate)
        SnapToTarget();
}

int PlacementGhost::RotationSteps() const
{
    // A yaw of 359 rounds to 4 quarter turns, which the remainder brings back to 0.
    return Mathf::RoundToInt(yaw / GridMath::QuarterTurn) % 4;
}

void PlacementGhost::SetTarget(Vector3 position, Vector3 normal, bool usable)
{
    SetTargetPosition(position);
    SetSurface(normal, usable);
}

void PlacementGhost::SetTargetPosition(Vector3 position)
{
    // The flag is set and its old value tested in one go: a ghost that had no target is shown and
    // jumps, since a glide would sweep in from wherever it last stood.
    if (!std::exchange(hasTarget, true)) {
        ShowRenderers(true);
        return SnapToPosition(position);
    }
    if (!animate || moveRate <= 0)
        return SnapToPosition(position);
    // Measured from the target and not from the last position asked for, so a slow creep adds up
    // until it passes the limit and starts a glide.
    if (IsNear(position, targetPosition, LeastMove))
        return;
    // Starts from where the ghost is now, which may be halfway through the last glide, so that a
    // new target causes no jump.
    moveStart = transform->Position();
    targetPosition = position;
    moveProgress = 0;
}

void PlacementGhost::SetSurface(Vector3 normal, bool usable)
{
    surfaceNormal = normal.Normalized();
    surfaceUsable = usable;
    UpdateTargetRotation();
}

void PlacementGhost::LoseTarget()
{
    // Just the renderers go off. The object stays active, and CheckValid is false until a target
    // comes.
    hasTarget = false;
    ShowRenderers(false);
}

void PlacementGhost::ShowRenderers(bool shown)
{
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(shown);
}

void PlacementGhost::SnapToPosition(Vector3 position)
{
    hasTarget = true;
    // Start, target and progress all say "arrived", so the next StepMove leaves the ghost here.
    targetPosition = moveStart = position;
    moveProgress = 1;
    transform->SetPosition(position);
}

void PlacementGhost::SnapToTarget()
{
    transform->SetPositionAndRotation(targetPosition, targetRotation);
    moveProgress = turnProgress = 1;
}

void PlacementGhost::RotateClockwise()
{
    Turn(GridMath::QuarterTurn);
}

void PlacementGhost::RotateCounterClockwise()
{
    Turn(-GridMath::QuarterTurn);
}

void PlacementGhost::SetYaw(float degrees)
{
    // The inner remainder can be negative, so a full turn is added and the remainder taken again:
    // -90 becomes 270, and 450 becomes 90.
    yaw = std::fmod(std::fmod(degrees, GridMath::FullTurn) + GridMath::FullTurn, GridMath::FullTurn);
    UpdateTargetRotation();
}

std::string PlacementGhost::GetInvalidReason() const
{
    // Indexed by the value of SurfaceKind, so the order here must match that enum.
    constexpr std::array surfaceNames{"floor", "wall", "ceiling"};
    if (!hasTarget)
        return "Aim at a surface nearby";
    // A blocked ghost has a sensor, so it is used below without a check.
    if (IsBlocked()) {
        // What stands in the way first, and only then ground that is merely kept clear.
        if (sensor->Count() > 0)
            return "Another piece is in the way";
        return sensor->HasSolidObstacle() ? "Something is in the way" : sensor->KeptClearReason();
    }
    // Reached with a target, no obstacle and no objection to the surface, so there is no closer
    // reason to give.
    if (IsSurfaceAllowed())
        return "It cannot go here";
    return Format("It cannot go on a {}", surfaceNames[static_cast<int>(GridMath::SurfaceKindOf(surfaceNormal))]);
}

void PlacementGhost::RefreshValidity()
{
    if (!sensor)
        return;
    // A change found here already tints through OnSensorChanged. The call below comes last and so
    // decides the colour, leaving the surface to CheckValid.
    sensor->Rescan();
    SetValidTint(!IsBlocked());
}

void PlacementGhost::SetValidTint(bool valid)
{
    isValid = valid;
    for (const Ref<Material>& material : previewMaterials)
        if (material)
            material->color = valid ? validColor : invalidColor;
    ValidityChanged.Invoke(valid);
}

void PlacementGhost::Awake()
{
    if (!sensor)
        sensor = GetComponentInChildren<PlacementOverlapSensor>();
    if (renderers.empty())
        renderers = GetComponentsInChildren<Renderer>();
    // Has to follow the search for renderers, whose materials it collects for SetValidTint.
    PrepareMaterials();
}

void PlacementGhost::OnEnable()
{
    if (sensor)
        sensor->OccupancyChanged.AddListener(this, &PlacementGhost::OnSensorChanged);
    // The sensor also counts as empty when it is enabled and reports changes alone, so both sides
    // must start from "nothing in the way".
    SetValidTint(true);
    // Takes the present pose as the target; otherwise the next Update would pull the ghost to a
    // target from earlier.
    targetPosition = transform->Position();
    targetRotation = transform->Rotation();
}

void PlacementGhost::OnDisable()
{
    // Pairs with OnEnable, so that switching the ghost off and on does not leave it listening
    // twice.
    if (sensor)
        sensor->OccupancyChanged.RemoveListeners(this);
}

void PlacementGhost::Update()
{
    if (animate && moveRate > 0)
        StepMove();
    if (animate && turnRate > 0)
        StepTurn();
}

void PlacementGhost::PrepareMaterials()
{
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(previewMaterials));
    // The loop below uses each material unchecked, so dead ones must go first.
    RemoveDead(previewMaterials);
    for (const Ref<Material>& material : previewMaterials)
        material->MakeTransparent();
}

void PlacementGhost::StepMove()
{
    const float blend = Advance(moveProgress, moveRate, moveCurve);
    // The test is on the progress and not on the blend, so the ghost ends exactly on its target
    // even when the curve does not end at 1.
    transform->SetPosition(moveProgress < 1 ? Vector3::LerpUnclamped(moveStart, targetPosition, blend)
                                            : targetPosition);
}

void PlacementGhost::StepTurn()
{
    const float blend = Advance(turnProgress, turnRate, turnCurve);
    transform->SetRotation(turnProgress < 1 ? Quaternion::SlerpUnclamped(turnStart, targetRotation, blend)
                                            : targetRotation);
}

void PlacementGhost::Turn(float degrees)
{
    SetYaw(yaw + degrees);
    if (sensor)
        sensor->Rescan();
}

void PlacementGhost::UpdateTargetRotation()
{
    // The yaw survives a change of surface: the definition works it into its own rotation, and
    // without a usable surface it turns the piece about the upright axis.
    const Quaternion wanted = definition && surfaceUsable
                                  ? definition->GetPlacementRotation(surfaceNormal, cameraTransform, yaw)
                                  : Quaternion::AngleAxis(yaw, Vector3::Up);
    // A smaller change leaves the old target in place, so that jitter in the normal does not
    // restart the turn every frame.
    if (Quaternion::Angle(wanted, targetRotation) > LeastTurn) {
        turnStart = transform->Rotation();
        turnProgress = 0;
        targetRotation = wanted;
    }
    // Outside the test above, so that the transform meets the target even when the target did not
    // change.
    if (!animate || turnRate <= 0) {
        transform->SetRotation(targetRotation);
        turnProgress = 1;
    }
}

bool PlacementGhost::IsBlocked() const
{
    return sensor && !sensor->IsEmpty();
}

bool PlacementGhost::IsSurfaceAllowed() const
{
    // Without a usable surface the definition has nothing to judge, and CheckValid rests on the
    // target and the sensor.
    return !definition || !surfaceUsable || definition->IsSurfaceAllowed(surfaceNormal);
}

}  // namespace cw
