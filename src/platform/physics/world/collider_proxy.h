#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/world/scaled_shape.h"

struct btDbvtNode;

namespace cw {

class DynamicBody;

/// The physics world's picture of one collider. Changes only mark it stale; it catches up when it is next needed, so
/// an object that is moved many times between two queries is paid for once.
class ColliderProxy final : private TransformObserver {
public:
    Collider& collider;

    // As of the last Refresh.
    geometry::Aabb bounds{};
    int layer = 0;
    bool trigger = false;
    geometry::Shape shape;  ///< In world space; meaningless unless HasShape().
    btTransform pose = btTransform::getIdentity();
    ScaledShape local;
    Ref<Rigidbody> body;
    int revision = 0;  ///< Rises with every change but one of pose.

    // Kept by the broad phase.
    btDbvtNode* leaf = nullptr;
    int tree = 0;

    // Kept by the world.
    bool movedSinceStep = false;
    bool everMoved = false;
    int revisionAtLastStep = 0;
    geometry::Aabb boundsAtLastStep{};
    std::vector<Ref<Collider>> triggerPartners;

    explicit ColliderProxy(Collider& owner) : collider(owner) {}
    static ColliderProxy& Of(const Collider& collider) { return *collider.proxy; }
    /// The proxy brought up to date, whether or not the collider is enabled.
    static ColliderProxy& Current(const Collider& collider);

    void Join();
    void Leave();
    void MarkReshaped();
    void MarkReattached();
    void Refresh();

    bool HasShape() const { return local.shape.has_value(); }
    /// Null unless the collider is part of a dynamic body.
    DynamicBody* Dynamic() const;

private:
    void OnTransformChanged() override;
    bool RefreshPose();
    bool RefreshShape();
    bool RefreshBody();
    void InvalidateBodyShape() const;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    ObjectId ancestry = 0;  ///< A digest of the ancestors that `body` was looked up among; 0 to look again.
    bool joined = false;
    bool stale = true;
    bool reshaped = true;
};

}  // namespace cw
