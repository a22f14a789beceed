/*
 * Keeps three lists of what is inside the collider on its object: placed pieces, other solid
 * things, and zones to be kept clear. Rescan fills all three by a physics query, while the trigger
 * messages only add and remove pieces in between. Each of these ends in NotifyIfChanged, which
 * raises OccupancyChanged when the sensor turns from empty to occupied or back. Dead entries may
 * stay in the lists, and are passed over when the lists are read.
 */
#include "economy/building/placement_overlap_sensor.h"

#include "core/spawning/clear_zone.h"
#include "economy/building/placed_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/schema.h"

namespace cw {

void PlacementOverlapSensor::Describe(Schema<PlacementOverlapSensor>& schema)
{
    using Self = PlacementOverlapSensor;
    schema.Field("overlapMask", &Self::overlapMask);
    schema.Field("obstacleMask", &Self::obstacleMask);
    schema.Field("logChanges", &Self::logChanges);
    schema.Action("Rescan", &Self::Rescan);
    schema.Action("Clear", &Self::Clear);
}

std::vector<Ref<PlacedObject>> PlacementOverlapSensor::Tracked() const
{
    // Works on a copy, so that this const method can drop dead pieces; a destroyed piece thus
    // stops counting without an exit message.
    std::vector<Ref<PlacedObject>> live = tracked;
    RemoveDead(live);
    return live;
}

bool PlacementOverlapSensor::HasSolidObstacle() const
{
    // A collider switched off since the last Rescan no longer blocks, though it is still listed.
    return std::ranges::any_of(obstacles, [](const Ref<Collider>& each) { return each && each->IsActiveAndEnabled(); });
}

std::string PlacementOverlapSensor::KeptClearReason() const
{
    // The first active zone gives the answer. HasObstacle reads an empty one as "no zone", so a
    // zone needs a reason in order to block.
    for (const Ref<KeepClearZone>& zone : keptClear)
        if (zone && zone->IsActiveAndEnabled())
            return zone->reason;
    return "";
}

void PlacementOverlapSensor::Rescan()
{
    tracked.clear();
    obstacles.clear();
    keptClear.clear();
    if (!ownCollider)
        return;
    for (const Ref<Collider>& collider : FindOverlaps(overlapMask | obstacleMask, QueryTriggerInteraction::Ignore)) {
        // Everything under the same root belongs to the object that carries the sensor, and would
        // otherwise block it for good.
        if (collider == ownCollider || collider->transform->IsChildOf(transform->Root()))
            continue;
        // Track runs first, so a piece on an obstacle layer is listed as a piece and not as an
        // obstacle too.
        if (!Track(*collider) && obstacleMask.Contains(collider->gameObject->Layer()))
            obstacles.push_back(collider);
    }
    // Ground that must stay free to reach something, such as a shop's counter, is marked by a trigger of any layer.
    for (const Ref<Collider>& collider : FindOverlaps(LayerMask::Everything, QueryTriggerInteraction::Collide))
        if (const auto zone = collider->GetComponent<KeepClearZone>())
            keptClear.push_back(zone);
    NotifyIfChanged();
    if (logChanges)
        Log::Info("{} overlaps {} pieces", DebugName(), Count());
}

void PlacementOverlapSensor::Clear()
{
    tracked.clear();
    obstacles.clear();
    keptClear.clear();
    NotifyIfChanged();
}

void PlacementOverlapSensor::NotifyIfChanged()
{
    const bool empty = IsEmpty();
    // The flag is updated before the event goes out, so a listener that calls Rescan again does
    // not get the same change twice.
    if (std::exchange(isEmptyFlag, empty) != empty)
        OccupancyChanged.Invoke(empty);
}

void PlacementOverlapSensor::OnTriggerEnter(Collider& other)
{
    const auto piece = Track(other);
    // Called even when no piece came in, as a tracked one may have been destroyed since the last
    // report.
    NotifyIfChanged();
    if (piece && logChanges)
        Log::Info("{} entered {}", piece->GetDisplayName(), DebugName());
}

void PlacementOverlapSensor::OnTriggerExit(Collider& other)
{
    // A piece that is being switched off or destroyed leaves too.
    const auto piece = other.GetComponentInParent<PlacedObject>(Include::Inactive);
    std::erase(tracked, piece);
    NotifyIfChanged();
    if (piece && logChanges)
        Log::Info("{} left {}", piece->GetDisplayName(), DebugName());
}

void PlacementOverlapSensor::Awake()
{
    // May find none. FindOverlaps uses the collider unchecked, which is why Rescan returns early
    // without one.
    ownCollider = GetComponent<Collider>();
    if (!ownCollider || ownCollider->IsTrigger())
        return;
    ownCollider->SetTrigger(true);
    Log::Warning("The collider of {} was made a trigger", DebugName());
}

void PlacementOverlapSensor::OnEnable()
{
    tracked.clear();
    obstacles.clear();
    keptClear.clear();
    // Reset without an event: listeners must take a newly enabled sensor as empty.
    isEmptyFlag = true;
}

std::vector<Ref<Collider>> PlacementOverlapSensor::FindOverlaps(LayerMask layers,
                                                                QueryTriggerInteraction triggers) const
{
    // A box 2 wide is searched 0.95 to each side instead of 1, which keeps neighbours that share
    // an edge out of the result.
    constexpr float shrink = 0.95f;
    const QueryFilter filter{layers, triggers};
    const Bounds bounds = ownCollider->GetBounds();
    const auto box = ownCollider.As<BoxCollider>();
    // Other shapes are searched by their upright bounds, which may take in more room than the
    // shape fills.
    if (!box)
        return Physics::OverlapBox(bounds.center, bounds.extents * shrink, Quaternion::Identity, filter);
    // The bounds of a turned box are too big: 2 by 2 at 45 degrees spans about 2.83. So the box's
    // own size is used with its rotation, and Abs keeps a mirrored scale from giving a negative
    // size.
    const Vector3 size = Vector3::Abs(Vector3::Scale(box->Size(), transform->LossyScale()));
    return Physics::OverlapBox(bounds.center, size / 2 * shrink, transform->Rotation(), filter);
}

Ref<PlacedObject> PlacementOverlapSensor::Track(const Collider& collider)
{
    const auto piece = collider.GetComponentInParent<PlacedObject>();
    // A piece with several colliders comes up once for each, but is listed once.
    if (piece && std::ranges::count(tracked, piece) == 0)
        tracked.push_back(piece);
    return piece;
}

}  // namespace cw
