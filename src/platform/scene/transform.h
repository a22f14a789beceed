#pragma once

#include "platform/math/matrix.h"
#include "platform/scene/component.h"

namespace cw {

/// Lets a system follow an object without polling it. Note the change and return: do not read or move transforms here.
class TransformObserver {
public:
    /// The world pose or the parent changed. Further moves go unreported until the world pose has been read again.
    virtual void OnTransformChanged() = 0;
    /// The object's layer changed; every change of layer is reported. By default it counts as any other change.
    virtual void OnLayerChanged() { OnTransformChanged(); }

protected:
    ~TransformObserver() = default;
};

/// An object's pose and its place in the hierarchy. Poses are in world space unless their name says local.
class Transform final : public Component {
public:
    static void Describe(Schema<Transform>& schema);

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().columns[3].Xyz(); }
    Quaternion Rotation() const { return WorldPose().rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The world scale along this object's axes; approximate under a turned, unevenly scaled parent.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    /// Turns by Euler angles about the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(localRotation * Quaternion::Euler(angles)); }
    /// Turns about an axis in world space.
    void RotateAbout(Vector3 axis, float angle) { SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation()); }
    /// Keeps its rotation when it stands on the point.
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);

    const Matrix4x4& LocalToWorld() const { return WorldPose().matrix; }
    /// Axes of zero scale map to zero, here and in InverseTransformPoint.
    Matrix4x4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

    Ref<Transform> Parent() const { return parent; }
    /// The topmost ancestor; itself for a root.
    Ref<Transform> Root();
    /// Becomes the last child of `newParent`, or a root. Throws when that would make a loop.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Null for an index out of range.
    Ref<Transform> Child(int index) const;
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<Transform>> Children() const;
    /// The descendant at a path of names ("Body/Ear"), active or not.
    Ref<Transform> Find(std::string_view path);
    /// True for `ancestor` itself too.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Asks the processor to start fetching what a move reads and writes, for a loop that is about to move many objects
    /// that lie all over memory: then their fetches overlap instead of queueing. It changes nothing.
    void Prefetch() const
    {
#if defined(__GNUC__)
        __builtin_prefetch(&worldPoseStale, 1);
        __builtin_prefetch(&localRotation.w, 1);
#endif
    }

    /// The observer must be removed before it is destroyed.
    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer);

private:
    friend class GameObject;
    friend class ObjectBuilder;
    friend class World;

    struct Pose {
        Matrix4x4 matrix;
        Quaternion rotation;
    };

    explicit Transform(GameObject& object) : Component(object, this) {}

    const Pose& WorldPose() const
    {
        if (worldPoseStale)
            RefreshWorldPose();
        return worldPose;
    }
    void RefreshWorldPose() const;
    void MarkMoved();
    void NotifyObservers(bool layerChanged = false);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    /// Takes the object out of the list that owns it.
    std::unique_ptr<GameObject> Detach();

    // What a move reads and writes comes first and together, so that it takes one trip to memory, or two.
    mutable bool worldPoseStale = true;  ///< When set, it is set in all descendants too.
    /// Clear while every child is stale, so that a move need not reach into them: in a crowd each child is a trip to
    /// memory that the move would make for nothing.
    mutable bool anyChildFresh = false;
    /// The first observer is kept in place: a transform that has any nearly always has one, and a list of its own would
    /// be one more trip to memory at each move. The others follow it in the order in which they came.
    TransformObserver* firstObserver = nullptr;
    std::vector<TransformObserver*> moreObservers;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One;
    mutable Pose worldPose;
    Transform* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
};

}  // namespace cw
