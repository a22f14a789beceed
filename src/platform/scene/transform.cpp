/*
 * Keeps an object's place in the hierarchy and its pose, which is stored relative to the parent;
 * the world pose is computed on demand and cached. Setters change local values and mark the cache
 * stale, which notifies observers once until the pose is read again, and passes down to children
 * that have read theirs. Parents own their children and World owns the roots, so a change of place
 * means Detach, an insertion into the right list, and a mark.
 */
#include "platform/scene/transform.h"

#include "platform/scene/runtime/world.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

Vector3 Divide(Vector3 value, Vector3 scale)
{
    // A flattened axis yields 0 instead of a division by zero: (6, 4, 2) by (2, 0, 1) gives (3, 0,
    // 2).
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

/// Exact, unlike ==, so that the smallest move is still a move.
bool IsSame(Vector3 a, Vector3 b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// A quaternion and its negation are the same turn but differ here, which costs no more than a
// needless notice.
bool IsSame(Quaternion a, Quaternion b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void Transform::Describe(Schema<Transform>& schema)
{
    schema.Action("SetLocalPosition", &Transform::SetLocalPosition);
    schema.Action("SetLocalEulerAngles", &Transform::SetLocalEulerAngles);
    schema.Action("SetLocalScale", &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position)
{
    // The exchange stores the new value and hands back the old one to compare, so writing the same
    // position again notifies nobody.
    if (!IsSame(std::exchange(localPosition, position), position))
        MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    rotation = rotation.Normalized();
    if (!IsSame(std::exchange(localRotation, rotation), rotation))
        MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (!IsSame(std::exchange(localScale, scale), scale))
        MarkMoved();
}

Vector3 Transform::LossyScale() const
{
    if (!parent)
        return localScale;
    const auto& axes = LocalToWorld().columns;
    // Projects each column of the world matrix on the matching axis direction. This keeps the
    // sign, where a length would turn -2 into 2, and under a skewing parent it counts only the
    // part along the axis.
    return {Vector3::Dot(axes[0].Xyz(), Right()), Vector3::Dot(axes[1].Xyz(), Up()),
            Vector3::Dot(axes[2].Xyz(), Forward())};
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    // World rotation is the parent's times the local one, so the parent's is undone from the left:
    // under a parent turned 90 degrees about up, a wanted 120 about up is stored as 30.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    // If both change, the second finds the pose already stale, so observers hear of it once unless
    // one of them read the pose in between.
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    // From its own position there is no direction to look in, so the rotation stays.
    if (point != Position())
        SetRotation(Quaternion::LookRotation(point - Position(), up));
}

Matrix4x4 Transform::WorldToLocal() const
{
    const Quaternion back = localRotation.Inverse();
    // Undoes position, then rotation, then scale, the reverse of how TRS applies them. With
    // position 10 and scale 2 on x and no rotation, 14 becomes 4 and then 2.
    const Matrix4x4 fromParent = Matrix4x4::TRS({}, {}, Divide(Vector3::One, localScale)) *
                                 Matrix4x4::TRS(back * -localPosition, back, Vector3::One);
    return parent ? fromParent * parent->WorldToLocal() : fromParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // The recursion brings the point into the parent's space first, starting at the root; only
    // then do this transform's local values apply.
    if (parent)
        point = parent->InverseTransformPoint(point);
    return Divide(localRotation.Inverse() * (point - localPosition), localScale);
}

Ref<Transform> Transform::Root()
{
    return parent ? parent->Root() : this;
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose)
{
    // One that has had its farewell cannot be rescued: taken out of its dying parent, it would never be freed.
    if (newParent == parent || !IsAlive() || beingDestroyed)
        return;
    // IsChildOf also holds for the transform itself, so this refuses both itself and its
    // descendants. A cycle would make walks up the parents, such as Root, endless.
    if (newParent && newParent->IsChildOf(this))
        throw std::logic_error(Format("{} cannot become a child of itself", owner.Path()));
    if (!owner.inWorld || (newParent && !newParent->owner.inWorld))
        throw std::logic_error(Format("The hierarchy of a prefab cannot be changed ({})", owner.Path()));

    // Read while the old parent still counts.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    // Siblings() follows `parent`, so the object must leave the old list before `parent` changes
    // and enter the new one after.
    auto object = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(object));
    MarkMoved();
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // With a scale of one, LossyScale measures what the parents contribute. If that is 4 and
        // the old world scale was 2, the local scale becomes 0.5.
        SetLocalScale(Vector3::One);
        SetLocalScale(Divide(scale, LossyScale()));
    }
    // Behaviours may be called from here, so hierarchy and pose are settled first.
    World::Get().RefreshActivity({gameObject});
}

Ref<Transform> Transform::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? children[index]->transform : nullptr;
}

// Gives references rather than the live list, so a caller may change the hierarchy while going
// through them.
std::vector<Ref<Transform>> Transform::Children() const
{
    std::vector<Ref<Transform>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.push_back(child->transform);
    return snapshot;
}

Ref<Transform> Transform::Find(std::string_view path)
{
    if (path.empty())
        return this;
    const std::string_view head = path.substr(0, path.find('/'));
    // The minimum keeps the start within the text: "a/b" leaves "b", while "a" leaves an empty
    // rest, which ends the search at that child.
    const std::string_view rest = path.substr(std::min(path.size(), head.size() + 1));
    if (head == ".")
        return Find(rest);
    if (head == "..")
        return parent ? parent->Find(rest) : nullptr;
    // Settles on the first child of that name; if the rest of the path fails there, a later
    // namesake is not tried.
    for (const auto& child : children)
        if (child->Name() == head)
            return child->transform->Find(rest);
    return nullptr;
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const
{
    return ancestor == this || (parent && parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const
{
    // From the back: young objects are the ones that come and go.
    const auto& siblings = Siblings();
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& each) { return each.get() == &owner; });
    // The last of three is found at once and gives 3 - 1 = 2. One that is not listed gives 0 - 1 =
    // -1.
    return static_cast<int>(siblings.rend() - place) - 1;
}

void Transform::SetSiblingIndex(int index)
{
    // An object outside its list, such as the root of a prefab, has no place to change.
    if (SiblingIndex() < 0)
        return;
    auto object = Detach();
    auto& siblings = Siblings();
    // The size is taken after Detach, so among four siblings the highest index is 3 and larger
    // ones are clamped to it.
    siblings.insert(siblings.begin() + Mathf::ClampInt(index, 0, static_cast<int>(siblings.size())), std::move(object));
    MarkMoved();
}

void Transform::AddObserver(TransformObserver& observer)
{
    // Reading the pose arms the next notice.
    WorldPose();
    if (firstObserver)
        moreObservers.push_back(&observer);
    else
        firstObserver = &observer;
}

void Transform::RemoveObserver(TransformObserver& observer)
{
    std::erase(moreObservers, &observer);
    if (firstObserver == &observer) {
        // The next observer moves up, because NotifyObservers takes an empty first place to mean
        // that there are none.
        firstObserver = moreObservers.empty() ? nullptr : moreObservers.front();
        if (firstObserver)
            moreObservers.erase(moreObservers.begin());
    }
}

void Transform::RefreshWorldPose() const
{
    worldPose = {Matrix4x4::TRS(localPosition, localRotation, localScale), localRotation};
    if (parent) {
        const Pose& above = parent->WorldPose();
        worldPose = {above.matrix * worldPose.matrix, above.rotation * localRotation};
        // Without this flag the parent's next move would not reach this transform, and its
        // outdated pose would pass for fresh.
        parent->anyChildFresh = true;
    }
    worldPoseStale = false;
}

void Transform::MarkMoved()
{
    // A fresh child implies a fresh parent, so when this one is stale already, so is everything
    // below. The flag is set before the notice, so an observer that reads the pose gets the new
    // one.
    if (std::exchange(worldPoseStale, true))
        return;
    NotifyObservers();
    if (std::exchange(anyChildFresh, false)) {
        for (const auto& child : children)
            child->OwnTransform().MarkMoved();
    }
}

void Transform::NotifyObservers(bool layerChanged)
{
    if (!firstObserver)
        return;
    const auto notify = [layerChanged](TransformObserver& observer) {
        if (layerChanged)
            observer.OnLayerChanged();
        else
            observer.OnTransformChanged();
    };
    notify(*firstObserver);
    // Runs over the live list, so observers must not be added or removed during a notice.
    for (TransformObserver* observer : moreObservers)
        notify(*observer);
}

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const
{
    return parent ? parent->children : World::Get().roots;
}

// The object must be in its sibling list, as an index of -1 is not checked for. Ownership passes
// to the caller, and `parent` still names the old parent.
std::unique_ptr<GameObject> Transform::Detach()
{
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto object = std::move(*place);
    siblings.erase(place);
    return object;
}

}  // namespace cw
