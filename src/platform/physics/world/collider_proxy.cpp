/*
 * Keeps a cached world-space picture of one collider in step with its transform, shape, layer and
 * body. Change notifications only set flags and queue the collider with the world; Refresh later
 * compares the current values with the cached ones, recomputes what differs and hands the new
 * bounds to the world. Pose changes are told apart from the rest, which raise the revision and
 * make the dynamic body's shape invalid. Only a proxy that has joined is queued or placed; one
 * that is away can still be refreshed on demand.
 */
#include "platform/physics/world/collider_proxy.h"

#include "platform/physics/dynamics/dynamic_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world/conversions.h"
#include "platform/physics/world/physics_world.h"

namespace cw {
namespace {

/// A world scale read from a turning object wavers in its last digits, which must not rebuild its hull.
bool SameScale(Vector3 a, Vector3 b)
{
    // The tolerance is relative and per axis: at a scale of 2 a difference of about 2e-6 passes,
    // while at 0 only an exact match does.
    constexpr float noise = 1e-6f;
    const Vector3 excess = Vector3::Abs(a - b) - Vector3::Abs(a) * noise;
    return excess.x <= 0 && excess.y <= 0 && excess.z <= 0;
}

// Order matters to the digest, so swapping two ancestors changes it. A transform without a parent
// gives 1, which differs from the 0 that asks for a new lookup.
ObjectId AncestryOf(const Transform& transform)
{
    constexpr ObjectId largePrime = 0x100000001b3;
    ObjectId digest = 1;
    for (Ref<Transform> ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent())
        digest = digest * largePrime + ancestor.Id();
    return digest;
}

Ref<Rigidbody> NearestBody(const Collider& collider)
{
    for (const Ref<Rigidbody>& body : collider.GetComponentsInParent<Rigidbody>(Include::Inactive)) {
        if (body->Enabled())
            return body;
    }
    return nullptr;
}

}  // namespace

ColliderProxy& ColliderProxy::Current(const Collider& collider)
{
    ColliderProxy& proxy = Of(collider);
    proxy.Refresh();
    return proxy;
}

void ColliderProxy::Join()
{
    joined = true;
    // While away the flag stays set, so without this reset OnTransformChanged would take the
    // collider for already queued and the world would not hear of it.
    stale = false;
    // The layer may have changed unseen while it was away.
    relayered = true;
    everMoved = false;
    ancestry = 0;
    transform.AddObserver(*this);
    OnTransformChanged();
}

void ColliderProxy::Leave()
{
    joined = false;
    // Being stale keeps later notifications from queueing it, and makes each Current call read
    // everything afresh.
    stale = true;
    transform.RemoveObserver(*this);
    InvalidateBodyShape();
    PhysicsWorld::Get().Remove(*this);
}

void ColliderProxy::MarkReshaped()
{
    reshaped = true;
    OnTransformChanged();
}

// The digest covers only which ancestors there are, not whether their bodies are enabled, so it is
// zeroed to force a new lookup.
void ColliderProxy::MarkReattached()
{
    ancestry = 0;
    OnTransformChanged();
}

void ColliderProxy::OnLayerChanged()
{
    relayered = true;
    OnTransformChanged();
}

void ColliderProxy::OnTransformChanged()
{
    if (!std::exchange(stale, true))
        PhysicsWorld::Get().MarkStale(self);
}

const geometry::Shape& ColliderProxy::Shape() const
{
    // The very shape that the refresh measured: the same `local` and `pose` give the same numbers.
    if (std::exchange(placedStale, false) && HasShape())
        placed = geometry::Transformed(*local.shape, pose);
    return placed;
}

DynamicBody* ColliderProxy::Dynamic() const
{
    return body ? body->dynamic.get() : nullptr;
}

void ColliderProxy::Refresh()
{
    if (!stale)
        return;
    // A proxy that is away no longer observes its transform, so it has to stay stale.
    stale = !joined;
    // All three must run, as each updates its own part of the cache; joining the calls with ||
    // would skip the later ones.
    const bool moved = RefreshPose();
    const bool changedShape = RefreshShape();
    const bool changedBody = RefreshBody();
    if (changedShape || changedBody) {
        ++revision;
        InvalidateBodyShape();
    } else if (!moved) {
        return;
    }

    const geometry::Aabb before = bounds;
    if (HasShape()) {
        bounds = geometry::BoundsOf(geometry::Transformed(*local.shape, pose));
        placedStale = true;
    }
    // Without a leaf this is the first placement, which does not count as movement.
    everMoved = everMoved || (moved && leaf);
    if (joined)
        PhysicsWorld::Get().Place(*this, before);
}

bool ColliderProxy::RefreshPose()
{
    const Vector3 newPosition = transform.Position();
    const Quaternion newRotation = transform.Rotation();
    // A pose that is not a number would spoil the broad phase for every other collider too.
    if (!newPosition.IsFinite() || !newRotation.IsFinite())
        return false;
    if (!Identical(newRotation, rotation))
        pose = Widen(newPosition, newRotation);
    else if (!Identical(newPosition, position))
        pose.setOrigin(Widen(newPosition));
    else
        return false;
    position = newPosition;
    rotation = newRotation;
    return true;
}

bool ColliderProxy::RefreshShape()
{
    // A scale that is not finite returns before the flags are cleared, so a pending reshape waits
    // for a usable one.
    const Vector3 newScale = transform.LossyScale();
    if (!newScale.IsFinite())
        return false;
    // Its object says when its layer changes, but not while it is away.
    const bool layerMayDiffer = std::exchange(relayered, false) || !joined;
    // The scale is stored only on a rebuild, so slow drift is measured from the last built shape
    // and cannot creep past the tolerance unnoticed.
    if (std::exchange(reshaped, false) || !SameScale(newScale, scale)) {
        scale = newScale;
        trigger = collider.isTrigger;
        local = collider.MakeShape(scale);
    } else if (!layerMayDiffer || collider.gameObject->Layer() == layer) {
        return false;
    }
    layer = collider.gameObject->Layer();
    return true;
}

bool ColliderProxy::RefreshBody()
{
    const ObjectId newAncestry = AncestryOf(transform);
    if (newAncestry == ancestry)
        return false;
    ancestry = newAncestry;
    // This reaches the old body, which is about to lose the shape; Refresh does the same for the
    // new one afterwards.
    InvalidateBodyShape();
    if (body)
        std::erase_if(body->colliders, [&](const Ref<Collider>& other) { return !other || other == &collider; });
    body = NearestBody(collider);
    if (body)
        body->colliders.emplace_back(collider);
    return true;
}

void ColliderProxy::InvalidateBodyShape() const
{
    if (DynamicBody* dynamic = Dynamic())
        dynamic->InvalidateShape();
}

}  // namespace cw
