/*
 * Builds, finds, changes and copies game objects. Components are owned by their object and
 * children by their parent's transform, while World holds the roots. The typed component searches
 * and the tag search run through Visit, and name lookups through the list of active transforms. A
 * new or cloned object is built outside the world and enters it through World::Adopt.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/runtime/world.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

template <class Predicate>
std::vector<Ref<GameObject>> ActiveObjectsWhere(Predicate matches)
{
    std::vector<Ref<GameObject>> found;
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>())
        if (matches(*transform))
            found.push_back(transform->gameObject);
    return found;
}

}  // namespace

// AttachTransform runs before `name` is constructed, so the constructor of Transform must not read
// the name.
GameObject::GameObject(std::string name) : transform(AttachTransform()), name(std::move(name)) {}

GameObject::~GameObject()
{
    // Children first and the transform last, so that destructors can still leave the transforms they observe.
    OwnTransform().children.clear();
    while (!components.empty())
        components.pop_back();
}

void GameObject::Describe(Schema<GameObject>& schema)
{
    schema.Action("SetActive", &GameObject::SetActive);
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent)
{
    // The constructor is private, which std::make_unique could not call.
    return World::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))), parent);
}

Ref<GameObject> GameObject::Find(std::string_view path)
{
    // "/Gate/Sign" gives fromRoot, head "Gate" and rest "Sign".
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    const std::string_view head = path.substr(0, path.find('/'));
    // Clamped because substr throws past the end: for "Gate" the head's size plus one is 5, cut to
    // 4, which leaves an empty rest.
    const std::string_view rest = path.substr(std::min(path.size(), head.size() + 1));
    const auto isHead = [&](const Transform& each) { return each.Name() == head && !(fromRoot && each.Parent()); };
    // Several objects may share the head's name, so each is tried until one leads to an active
    // end.
    for (const Ref<GameObject>& start : ActiveObjectsWhere(isHead))
        if (const auto end = start->transform->Find(rest); end && end->gameObject->ActiveInHierarchy())
            return end->gameObject;
    return nullptr;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag)
{
    // Not by way of FindAllWithTag: scenery comes first in a scene, so the search mostly ends before the crowds.
    struct Search {
        std::string_view tag;
        Ref<GameObject> found;
    } search{tag};
    // A Visitor is a plain function pointer and cannot capture, so the tag and the result travel
    // through `state`. Storing the found object also yields the true that ends the search.
    const Visitor takeTagged = [](Component& component, void* state) {
        auto& [wanted, found] = *static_cast<Search*>(state);
        return component.CompareTag(wanted) && (found = component.gameObject);
    };
    Visit(nullptr, Reach::World, Include::Active, takeTagged, &search);
    return search.found;
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag)
{
    return ActiveObjectsWhere([tag](const Transform& each) { return each.CompareTag(tag); });
}

std::string GameObject::Path() const
{
    const Transform* parent = OwnTransform().parent;
    return parent ? parent->owner.Path() + '/' + name : name;
}

void GameObject::SetLayer(int value)
{
    // The range is checked before the exchange, so a bad number leaves the layer as it was.
    // Setting the same layer again notifies nobody.
    if (value >= 0 && value < Layers::Count && std::exchange(layer, value) != value)
        OwnTransform().NotifyObservers(true);
}

void GameObject::SetActive(bool active)
{
    // The flag is stored in any case, but activity is refreshed only on a real change of a live
    // object.
    if (std::exchange(activeSelf, active) != active && IsAlive())
        World::Get().RefreshActivity(*this);
}

int GameObject::SceneIndex() const
{
    // Climbs to the root, whose flags alone decide the answer for the whole tree.
    if (const Transform* parent = OwnTransform().parent)
        return parent->owner.SceneIndex();
    return inWorld && !keptAcrossLoads ? World::Get().sceneIndex : -1;
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type)
{
    Component& component = Attach(type);
    Wake(component);
    return component;
}

Transform& GameObject::AttachTransform()
{
    components.emplace_back(new Transform(*this));
    return OwnTransform();
}

Transform& GameObject::OwnTransform() const
{
    // The unchecked cast relies on the transform staying at the front of `components`; nothing may
    // be inserted before it or remove it earlier than the rest.
    return static_cast<Transform&>(*components.front());
}

Component& GameObject::Attach(const std::type_info& type)
{
    return Attach(TypeInfo::Get(type));
}

Component& GameObject::Attach(const TypeInfo& type)
{
    if (!type.isComponent || !type.create || !IsAlive())
        throw std::logic_error(Format("{} cannot be added to {}", type.name, Path()));
    // Must be set before create(), which takes no argument that could name the owner.
    Component::ownerOfNext = this;
    return *components.emplace_back(static_cast<Component*>(type.create().release()));
}

void GameObject::Wake(Component& component)
{
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component))
        behaviour->Reconcile();
}

// Returns true as soon as the visitor does, and that true ends every level of the recursion.
// `start` is read for every reach but World, which may pass null.
bool GameObject::Visit(const GameObject* start, Reach reach, Include include, Visitor visitor, void* result)
{
    // Own flags decide below the start, so that a prefab or a hidden panel can be searched like any other object.
    const auto visitAll = [&](const std::vector<std::unique_ptr<GameObject>>& objects) {
        return std::ranges::any_of(objects, [&](const auto& object) {
            // An object that is switched off hides its whole subtree, unless inactive ones are
            // included.
            return (object->activeSelf || include == Include::Inactive) &&
                   Visit(object.get(), Reach::Children, include, visitor, result);
        });
    };
    if (reach == Reach::World)
        return visitAll(World::Get().roots);

    // The flags of `start` itself are not checked here.
    for (const auto& component : start->components)
        if (visitor(*component, result))
            return true;
    if (reach == Reach::Children)
        return visitAll(start->OwnTransform().children);

    const Transform* parent = reach == Reach::Parents ? start->OwnTransform().parent : nullptr;
    // Inactive parents are passed over, not a barrier: with the parent off and the grandparent on,
    // the grandparent is still searched.
    while (parent && !parent->owner.activeSelf && include == Include::Active)
        parent = parent->parent;
    return parent && Visit(&parent->owner, reach, include, visitor, result);
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent)
{
    return World::Get().Adopt(World::Clone(*original), parent);
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 position, Quaternion rotation, Ref<Transform> parent)
{
    auto copy = World::Clone(*original);
    // The copy is not under `parent` yet, so the world pose is converted by hand. With an
    // unrotated, unscaled parent at (10, 0, 0), position (12, 0, 0) becomes local (2, 0, 0).
    copy->transform->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // The inverse goes on the left, so that parent rotation times local rotation gives `rotation`
    // back.
    copy->transform->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    return World::Get().Adopt(std::move(copy), parent);
}

void Destroy(Ref<Object> object, float delay)
{
    World::Get().DestroyLater(object, delay);
}

void DestroyImmediate(Ref<Object> object)
{
    World::Get().DestroyNow(object);
}

void DontDestroyOnLoad(Ref<GameObject> object)
{
    World::KeepAcrossLoads(*object);
}

}  // namespace cw
