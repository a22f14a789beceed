/*
 * Builds the collision shapes of the box, sphere and capsule colliders from their fields and a
 * scale, and lists those fields to the schema. The scale goes straight into the shape's centre and
 * size. A negative scale mirrors the centre, but sizes use absolute values and so never turn
 * negative.
 */
#include "platform/physics/primitive_colliders.h"

#include "platform/physics/world/conversions.h"
#include "platform/physics/world/scaled_shape.h"
#include "platform/scene/schema.h"

namespace cw {

void BoxCollider::Describe(Schema<BoxCollider>& schema)
{
    schema.Field("center", &BoxCollider::center);
    schema.Field("size", &BoxCollider::size);
    schema.Shorthand("boxCollider");
}

ScaledShape BoxCollider::MakeShape(Vector3 scale) const
{
    const btTransform pose(btMatrix3x3::getIdentity(), Widen(center) * Widen(scale));
    // The box is given by half extents: a size of (2, 2, 2) at scale (3, 1, -1) gives (3, 1, 1).
    return {geometry::Box{pose, (Widen(size) * Widen(scale)).absolute() / 2}};
}

void SphereCollider::Describe(Schema<SphereCollider>& schema)
{
    schema.Field("center", &SphereCollider::center);
    schema.Field("radius", &SphereCollider::radius);
    schema.Shorthand("sphereCollider");
}

ScaledShape SphereCollider::MakeShape(Vector3 scale) const
{
    const btVector3 middle = Widen(center) * Widen(scale);
    const btVector3 stretch = Widen(scale).absolute();
    // A capsule with equal ends is a sphere. Radius 0.5 at scale (1, -3, 2) gives 1.5.
    return {geometry::Capsule{middle, middle, std::abs(radius) * stretch[stretch.maxAxis()]}};
}

EnumDescription DescribeEnum(CapsuleCollider::Axis)
{
    using enum CapsuleCollider::Axis;
    return {"Axis", {{X, "X"}, {Y, "Y"}, {Z, "Z"}}};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema)
{
    schema.Field("center", &CapsuleCollider::center);
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
    schema.Field("direction", &CapsuleCollider::direction);
    schema.Shorthand("capsuleCollider");
}

ScaledShape CapsuleCollider::MakeShape(Vector3 scale) const
{
    // The enum's values serve as component indices, so X, Y and Z must stay 0, 1 and 2.
    const int along = static_cast<int>(direction);
    const btVector3 stretch = Widen(scale).absolute();
    // The two axes across follow by wrapping round: for Y, which is 1, they are 2 and 0.
    const double scaledRadius = std::abs(radius) * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    btVector3 toEnd(0, 0, 0);
    // Reaches from the middle to the centre of an end sphere, so the radius comes off half the
    // height: 2 / 2 - 0.5 = 0.5 by default at scale 1. A height below the diameter gives 0, hence
    // a sphere.
    toEnd[along] = std::max(height * stretch[along] / 2 - scaledRadius, 0.0);
    const btVector3 middle = Widen(center) * Widen(scale);
    return {geometry::Capsule{middle - toEnd, middle + toEnd, scaledRadius}};
}

}  // namespace cw
