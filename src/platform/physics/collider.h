#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"

namespace cw {

class ColliderProxy;
class PhysicMaterial;
class Rigidbody;
struct ScaledShape;

/// A shape that queries, rigid bodies and triggers meet while the component is enabled. It follows its transform,
/// scale included, and costs nothing while it stands still.
class Collider : public Behaviour {
public:
    ~Collider() override;
    static void Describe(Schema<Collider>& schema);

    /// A trigger blocks nothing; see ITriggerHandler.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Ref<PhysicMaterial> SharedMaterial() const { return material; }
    void SetSharedMaterial(Ref<PhysicMaterial> value);

    /// The nearest enabled rigid body on this object or above it.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// In world space.
    Bounds GetBounds() const;
    /// The collider's point nearest to `point`; a point inside is its own answer.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The same with the collider's object at another pose.
    Vector3 ClosestPoint(Vector3 point, Vector3 position, Quaternion rotation) const;

protected:
    Collider();

    /// Changes a field that the shape is made from.
    template <class T>
    void Reshape(T& field, T value)
    {
        field = value;
        MarkReshaped();
    }

private:
    friend class ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void MarkReshaped();
    /// The shape around the object's origin, unrotated, at this world scale.
    virtual ScaledShape MakeShape(Vector3 scale) const = 0;

    bool isTrigger = false;
    Ref<PhysicMaterial> material;
    std::unique_ptr<ColliderProxy> proxy;
};

}  // namespace cw
