/*
 * Keeps a collider component in step with its ColliderProxy, which holds the shape, bounds and
 * body that the queries read. Changed fields only mark the proxy, and a query brings it up to date
 * before reading it.
 */
#include "platform/physics/collider.h"

#include "platform/physics/geometry/overlaps.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/world/collider_proxy.h"
#include "platform/physics/world/conversions.h"
#include "platform/scene/schema.h"

namespace cw {

Collider::Collider() : proxy(std::make_unique<ColliderProxy>(*this)) {}

// Defined here because the header only declares ColliderProxy, and unique_ptr needs the whole type
// to delete it.
Collider::~Collider() = default;

void Collider::Describe(Schema<Collider>& schema)
{
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("material", &Collider::material);
    schema.Action("SetTrigger", &Collider::SetTrigger);
    // Loading writes the fields directly, past Reshape, so the proxy has to be marked afterwards.
    schema.AfterDeserialize(&Collider::MarkReshaped);
}

void Collider::SetTrigger(bool value)
{
    if (value != isTrigger)
        Reshape(isTrigger, value);
}

void Collider::SetSharedMaterial(Ref<PhysicMaterial> value)
{
    Reshape(material, value);
}

Ref<Rigidbody> Collider::AttachedRigidbody() const
{
    return ColliderProxy::Current(*this).body;
}

Bounds Collider::GetBounds() const
{
    proxy->Refresh();
    if (!proxy->HasShape())
        return {transform->Position(), {}};
    return Bounds::FromMinMax(Narrow(proxy->bounds.min), Narrow(proxy->bounds.max));
}

Vector3 Collider::ClosestPoint(Vector3 point) const
{
    return ClosestPoint(point, transform->Position(), transform->Rotation());
}

Vector3 Collider::ClosestPoint(Vector3 point, Vector3 position, Quaternion rotation) const
{
    proxy->Refresh();
    if (!proxy->HasShape())
        return position;
    // Only position and rotation are applied here, so the object's transform neither matters nor
    // moves.
    const geometry::Shape placed = geometry::Transformed(*proxy->local.shape, Widen(position, rotation));
    return Narrow(geometry::ClosestPointOn(placed, Widen(point)));
}

void Collider::OnEnable()
{
    proxy->Join();
}

void Collider::OnDisable()
{
    proxy->Leave();
}

void Collider::MarkReshaped()
{
    proxy->MarkReshaped();
}

}  // namespace cw
