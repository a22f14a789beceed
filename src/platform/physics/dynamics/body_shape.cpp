/*
 * Gathers the colliders that belong to a rigid body into one Bullet shape with a mass frame and
 * inertia. The constructor records each part's pose and volume, HasShifted tells when those poses
 * are out of date, and ApplyTo hands the result to a Bullet body.
 */
#include "platform/physics/dynamics/body_shape.h"

#include "platform/physics/world/collider_proxy.h"
#include "platform/physics/world/conversions.h"

#include <btBulletDynamicsCommon.h>

namespace cw {
namespace {

btTransform PoseWithin(const Rigidbody& body, const Collider& collider)
{
    // Exactly the identity, free of the rounding that the product below would bring.
    if (collider.transform == body.transform)
        return btTransform::getIdentity();
    return Widen(body.transform->Position(), body.transform->Rotation())
        .inverseTimes(Widen(collider.transform->Position(), collider.transform->Rotation()));
}

btVector3 SizeOf(const btCollisionShape& shape)
{
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return max - min;
}

}  // namespace

BodyShape::BodyShape(const Rigidbody& body, std::optional<btVector3> centre)
{
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
        const ColliderProxy& proxy = ColliderProxy::Current(*collider);
        // Comparing bodies leaves out a collider below this object that belongs to a nearer body.
        if (!collider->IsActiveAndEnabled() || proxy.trigger || !proxy.HasShape() || proxy.body != &body)
            continue;
        const ContactShape contact = ContactShape::Of(proxy.local, ContactShape::Role::Body);
        const btVector3 size = SizeOf(*contact.shape);
        // The volume of the bounding box, not of the shape itself; it serves as the part's share
        // of the mass.
        parts.push_back({collider, PoseWithin(body, *collider), contact, size.x() * size.y() * size.z()});
        volume += parts.back().volume;
    }

    // Only a plain convex shape is swept between steps, which keeps a thrown thing from passing through a wall.
    if (parts.size() == 1 && !centre) {
        // `whole` stays null, which tells ApplyTo to use the single part's own shape.
        massFrame = parts.front().Middle();
        return;
    }
    // Set before the compound is built, since its children are placed relative to this frame.
    massFrame.setOrigin(centre.value_or(CentreOfVolume()));
    if (parts.empty()) {
        whole = std::make_shared<btEmptyShape>();
        return;
    }
    auto compound = std::make_shared<btCompoundShape>(false);
    for (const Part& part : parts)
        compound->addChildShape(massFrame.inverseTimes(part.Middle()), part.contact.shape);
    whole = compound;
}

btVector3 BodyShape::CentreOfVolume() const
{
    btVector3 centre(0, 0, 0);
    for (const Part& part : parts)
        centre += part.Middle().getOrigin() * (part.volume / volume);
    // Volumes 2 and 6 at x = 0 and x = 4 give x = 3. Without parts nothing is divided and the
    // origin is returned.
    return centre;
}

btVector3 BodyShape::InertiaPerKilogram() const
{
    if (parts.empty())
        return {1, 1, 1};
    btVector3 total(0, 0, 0);
    for (const Part& part : parts) {
        btVector3 own;
        part.contact.shape->calculateLocalInertia(1, own);
        const btTransform placed = massFrame.inverseTimes(part.Middle());
        const btVector3& arm = placed.getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3& row = placed.getBasis()[axis];
            // Turns the part's own inertia onto the mass frame's axes, keeping only the diagonal,
            // then adds the squared distance from each axis: an arm of (3, 0, 4) adds 16, 25 and
            // 9.
            total[axis] += ((row * row).dot(own) + arm.length2() - arm[axis] * arm[axis]) * part.volume / volume;
        }
    }
    return total;
}

bool BodyShape::HasShifted(const Rigidbody& body) const
{
    // Well above the rounding of world poses, in metres and in radians.
    constexpr double noticeable = 0.002;
    return std::ranges::any_of(parts, [&](const Part& part) {
        // Measured from the pose recorded at construction, so slow drift adds up until it is
        // noticed.
        const btTransform shift = part.pose.inverseTimes(PoseWithin(body, *part.collider));
        return shift.getOrigin().length() > noticeable || shift.getRotation().getAngleShortestPath() > noticeable;
    });
}

void BodyShape::ApplyTo(btRigidBody& target, double mass) const
{
    // Bullet keeps the bare pointer, so the shape must live as long as the target uses it.
    btCollisionShape* shape = whole ? whole.get() : parts.front().contact.shape;
    target.setCollisionShape(shape);
    target.setMassProps(mass, InertiaPerKilogram() * mass);
    if (parts.empty())
        return;
    CopySurface(ColliderProxy::Of(*parts.front().collider), target);

    // The swept ball is a little smaller than the shape, so that it does not catch on a floor the body slides over.
    constexpr double sweptShare = 0.8;
    const btVector3 size = SizeOf(*shape);
    // For a size of 1 by 0.4 by 2 this is 0.2, and the swept radius becomes 0.16.
    const double thinnestHalf = size[size.minAxis()] / 2;
    target.setCcdMotionThreshold(thinnestHalf);
    target.setCcdSweptSphereRadius(thinnestHalf * sweptShare);
}

}  // namespace cw
