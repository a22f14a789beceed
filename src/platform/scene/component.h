#pragma once

#include "platform/scene/game_object.h"

namespace cw {

/// A part of a game object. Made by AddComponent, Instantiate or content, never directly.
class Component : public Object {
public:
    const Ref<GameObject> gameObject;
    const Ref<Transform> transform;

    const std::string& Name() const override { return owner.Name(); }
    std::string DebugName() const override;
    bool CompareTag(std::string_view tag) const { return owner.CompareTag(tag); }

    template <class T>
    Ref<T> GetComponent() const
    {
        return owner.GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return owner.GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const
    {
        return owner.GetComponentInChildren<T>(include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const
    {
        return owner.GetComponentsInChildren<T>(include);
    }
    template <class T>
    Ref<T> GetComponentInParent(Include include = Include::Active) const
    {
        return owner.GetComponentInParent<T>(include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Include include = Include::Active) const
    {
        return owner.GetComponentsInParent<T>(include);
    }

protected:
    Component();

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Transform;
    friend class World;

    /// Hands the owner to the constructor, so that no subclass has to pass it along.
    static inline GameObject* ownerOfNext = nullptr;

    /// For the transform, which is its own `transform`.
    Component(GameObject& object, Transform* self);

    GameObject& owner;
    bool beingDestroyed = false;
};

/// GameObject::SetActive for an optional reference: null is passed over.
inline void SetActive(const Ref<GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

/// The same for the object of a component.
template <std::derived_from<Component> T>
void SetActive(const Ref<T>& component, bool active)
{
    if (component)
        component->gameObject->SetActive(active);
}

}  // namespace cw
