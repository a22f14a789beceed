#pragma once

#include "platform/math/quaternion.h"
#include "platform/scene/guard.h"
#include "platform/scene/ref.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace cw {

class Component;
class Transform;
template <class T>
class Schema;

/// Whether a search also looks at objects that are inactive in the hierarchy.
enum class Include { Active, Inactive };

/// A named thing in the scene: a transform and the components that give it behaviour.
///
/// Searches take base classes and interfaces too. They start at the object itself and go depth first, components in
/// the order they were added.
class GameObject final : public Object {
    // What a change of activity reads comes first and together, so that each object it reaches is one trip to memory.
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inWorld = false;  ///< False for prefabs and for objects still being built.
    bool keptAcrossLoads = false;
    bool beingDestroyed = false;
    int layer = 0;
    /// The transform comes first. Declared ahead of `transform`, which is initialised from it.
    std::vector<std::unique_ptr<Component>> components;

public:
    const Ref<Transform> transform;

    ~GameObject() override;
    static void Describe(Schema<GameObject>& schema);

    /// A new, active, empty object in the current scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = nullptr);
    /// The first active object with this name, or at the end of this path ("Gate/Sign"; "/Gate" for a root).
    static Ref<GameObject> Find(std::string_view path);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down: "Gate/Sign".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    /// Numbers outside 0..31 are ignored.
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Never true inside a prefab.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs Awake, OnEnable and OnDisable of this object and its descendants before it returns.
    void SetActive(bool active);
    /// Build index of the scene that holds it; -1 for a prefab and for an object kept across loads.
    int SceneIndex() const;

    /// Runs Awake and OnEnable before it returns, if the object is active. `setUp` may fill in fields before that.
    template <class T, class SetUp = void (*)(T&)>
    Ref<T> AddComponent(SetUp setUp = [](T&) {})
    {
        auto& component = static_cast<T&>(Attach(typeid(T)));
        setUp(component);
        Wake(component);
        return component;
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> GetComponent() const
    {
        return First<T>(Reach::Self, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return All<T>(Reach::Self, Include::Inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const
    {
        return First<T>(Reach::Children, include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const
    {
        return All<T>(Reach::Children, include);
    }
    template <class T>
    Ref<T> GetComponentInParent(Include include = Include::Active) const
    {
        return First<T>(Reach::Parents, include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Include include = Include::Active) const
    {
        return All<T>(Reach::Parents, include);
    }

    /// Calls `message(Handler&)`, guarded, on each component here that implements `Handler`, enabled or not.
    template <class Handler, class Message>
    void Send(std::string_view messageName, Message message) const
    {
        for (const Ref<Handler>& handler : GetComponents<Handler>())
            if (handler)
                Guarded(this, messageName, [&] { message(*handler); });
    }

private:
    friend class ObjectBuilder;
    friend class Transform;
    friend class World;
    template <class T>
    friend Ref<T> FindObjectOfType(Include include);
    template <class T>
    friend std::vector<Ref<T>> FindObjectsOfType(Include include);

    enum class Reach { Self, Children, Parents, World };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component& component, void* result);

    explicit GameObject(std::string name);
    Transform& AttachTransform();
    Transform& OwnTransform() const;
    Component& Attach(const std::type_info& type);
    Component& Attach(const TypeInfo& type);
    void Wake(Component& component);
    static bool Visit(const GameObject* start, Reach reach, Include include, Visitor visitor, void* result);

    template <class T>
    static bool TakeFirst(Component& component, void* result)
    {
        T* match = dynamic_cast<T*>(&component);
        return match && (*static_cast<Ref<T>*>(result) = match);
    }
    template <class T>
    static bool TakeAll(Component& component, void* result)
    {
        if (T* match = dynamic_cast<T*>(&component))
            static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
        return false;
    }
    template <class T>
    Ref<T> First(Reach reach, Include include) const
    {
        Ref<T> result;
        Visit(this, reach, include, TakeFirst<T>, &result);
        return result;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Include include) const
    {
        std::vector<Ref<T>> result;
        Visit(this, reach, include, TakeAll<T>, &result);
        return result;
    }

    std::string name;
    std::string tag;
};

/// The first component of that class or interface in the whole scene. It walks every object: not for each frame.
template <class T>
Ref<T> FindObjectOfType(Include include)
{
    Ref<T> result;
    GameObject::Visit(nullptr, GameObject::Reach::World, include, GameObject::TakeFirst<T>, &result);
    return result;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Include include)
{
    std::vector<Ref<T>> result;
    GameObject::Visit(nullptr, GameObject::Reach::World, include, GameObject::TakeAll<T>, &result);
    return result;
}

template <class T>
Ref<T> FindObjectOfType()
{
    return FindObjectOfType<T>(Include::Active);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType()
{
    return FindObjectsOfType<T>(Include::Active);
}

/// Deep-copies a prefab or a live object: its described fields and wiring, with references inside the copy pointing at
/// the copy. Awake and OnEnable run before it returns. Without a pose, the copy takes the original's local one.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent = nullptr);
/// The pose is in world space.
Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 position, Quaternion rotation,
                            Ref<Transform> parent = nullptr);

/// Destroys a game object or a component late in the frame in which `delay` scaled seconds have passed. Null and
/// repeated calls are harmless.
void Destroy(Ref<Object> object, float delay = 0);
/// Runs OnDisable and OnDestroy at once. The memory stays valid to the end of the frame.
void DestroyImmediate(Ref<Object> object);
/// Makes the object a root that survives scene loads.
void DontDestroyOnLoad(Ref<GameObject> object);

}  // namespace cw
