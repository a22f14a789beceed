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

private:
    Transform& transform;  ///< The collider's own, which lasts as long as it: no need to ask whether it lives.
    // What a refresh reads and writes comes first and together, since in a crowd each line of a proxy is a trip to
    // memory. Marking a moved collider stale touches only the first line.
    Ref<Collider> self;
    bool joined = false;
    bool stale = true;
    bool reshaped = true;
    bool relayered = true;            ///< Its object's layer may differ from `layer`, which is read only then.
    mutable bool placedStale = true;  ///< `placed` is to be made again from `local` and `pose`.

public:
    // As of the last Refresh: the trigger flag, layer, revision, body, bounds, pose and local shape.
    // Kept by the world: movedSinceStep, everMoved, revisionAtLastStep, boundsAtLastStep and triggerPartners.
    // Kept by the broad phase: the tree and the leaf.
    bool trigger = false;
    bool movedSinceStep = false;
    bool everMoved = false;
    int layer = 0;
    int revision = 0;  ///< Rises with every change but one of pose.
    int revisionAtLastStep = 0;
    int tree = 0;
    btDbvtNode* leaf = nullptr;

private:
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    ObjectId ancestry = 0;  ///< A digest of the ancestors that `body` was looked up among; 0 to look again.

public:
    Ref<Rigidbody> body;
    geometry::Aabb bounds{};
    geometry::Aabb boundsAtLastStep{};
    btTransform pose = btTransform::getIdentity();
    ScaledShape local;
    std::vector<Ref<Collider>> triggerPartners;

    explicit ColliderProxy(Collider& owner) : collider(owner), transform(*owner.transform), self(owner) {}
    static ColliderProxy& Of(const Collider& collider) { return *collider.proxy; }
    /// The proxy brought up to date, whether or not the collider is enabled.
    static ColliderProxy& Current(const Collider& collider);

    void Join();
    void Leave();
    void MarkReshaped();
    void MarkReattached();
    void Refresh();

    bool HasShape() const { return local.shape.has_value(); }
    /// In world space, as of the last Refresh; meaningless unless HasShape().
    const geometry::Shape& Shape() const;
    /// Null unless the collider is part of a dynamic body.
    DynamicBody* Dynamic() const;

private:
    void OnTransformChanged() override;
    void OnLayerChanged() override;
    bool RefreshPose();
    bool RefreshShape();
    bool RefreshBody();
    void InvalidateBodyShape() const;

    /// The shape in world space, made when it is first looked at after a move: most moves in a crowd are never looked
    /// at closely, and writing it out took three more lines of memory for each.
    mutable geometry::Shape placed;
};

}  // namespace cw
