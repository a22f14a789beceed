/*
 * Brings game objects into the scene, copies them, switches their behaviours on and off and loads
 * scenes. Adoption marks a tree as being in the world, hangs it under the roots or a parent, and
 * then refreshes its activity. A refresh first walks the tree to set flags and collect the
 * behaviours of changed objects, and only then calls them, so callbacks meet flags that are
 * already settled. Start has a list of its own, which is emptied before any message that goes
 * through Send.
 */
#include "platform/scene/runtime/world.h"

#include "platform/scene/register_type.h"
#include "platform/scene/scene_manager.h"

namespace cw {
namespace {

int ExecutionOrder(const Ref<Behaviour>& behaviour)
{
    return behaviour->Type().executionOrder;
}

void SortByExecutionOrder(std::vector<Ref<Behaviour>>& behaviours)
{
    // Stable, so equal orders keep the sequence in which they were collected: 0, -5, 0 becomes -5,
    // then the first 0, then the second.
    std::ranges::stable_sort(behaviours, {}, ExecutionOrder);
}

}  // namespace

World::World()
{
    RegisterType<GameObject>("GameObject");
    RegisterType<Transform>("Transform");
    RegisterType<Behaviour>("Behaviour");
}

// Every object is among the roots before the refresh calls any behaviour, so callbacks of the
// first one run when the last is already in place.
std::vector<Ref<GameObject>> World::Adopt(std::vector<std::unique_ptr<GameObject>> objects)
{
    std::vector<Ref<GameObject>> adopted;
    for (auto& object : objects) {
        MarkInWorld(*object);
        adopted.emplace_back(*object);
        roots.push_back(std::move(object));
    }
    RefreshActivity(adopted);
    return adopted;
}

Ref<GameObject> World::Adopt(std::unique_ptr<GameObject> object, Ref<Transform> parent)
{
    const Ref<GameObject> adopted = *object;
    MarkInWorld(*object);
    object->transform->parent = parent.Get();
    // The pose may have been read while the object had no parent, so a cached one no longer holds.
    object->transform->MarkMoved();
    (parent ? parent->children : roots).push_back(std::move(object));
    RefreshActivity({adopted});
    return adopted;
}

// Descends to the children because UpdateActivity treats an unmarked object as inactive, whatever
// its own flag says.
void World::MarkInWorld(GameObject& object)
{
    object.inWorld = true;
    for (const auto& child : object.transform->children)
        MarkInWorld(*child);
}

// Two passes, because a field may refer to an object further down the tree. The first pass creates
// every counterpart and records the pairs, so the second can redirect such references to the copy.
std::unique_ptr<GameObject> World::Clone(GameObject& original)
{
    RefRemap remap;
    auto copy = CloneStructure(original, remap);
    CloneFields(original, *copy, remap);
    return copy;
}

std::unique_ptr<GameObject> World::CloneStructure(GameObject& original, RefRemap& remap)
{
    std::unique_ptr<GameObject> copy(new GameObject(original.name));
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    remap.Add(original, *copy);

    const Transform& from = *original.transform;
    Transform& to = *copy->transform;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    remap.Add(from, to);

    // Slot 0 is the transform, which the new object already has and whose values were copied
    // above.
    for (std::size_t i = 1; i < original.components.size(); ++i)
        remap.Add(*original.components[i], copy->Attach(original.components[i]->Type()));
    // The parent is set by hand, since SetParent throws for objects that are not in the world.
    for (const auto& child : from.children)
        to.children.emplace_back(CloneStructure(*child, remap))->transform->parent = &to;
    return copy;
}

void World::CloneFields(GameObject& original, GameObject& copy, const RefRemap& remap)
{
    // Originals and copies are paired by index alone, so the copy must still have the shape that
    // CloneStructure gave it.
    for (std::size_t i = 1; i < original.components.size(); ++i) {
        Object& from = *original.components[i];
        Object& to = *copy.components[i];
        from.Type().Copy(&from, &to, remap);
    }
    for (std::size_t i = 0; i < original.transform->children.size(); ++i)
        CloneFields(*original.transform->children[i], *copy.transform->children[i], remap);
}

void World::KeepAcrossLoads(GameObject& object)
{
    object.keptAcrossLoads = true;
    // TearDown looks at the flag on roots only; below another object, this one would leave with
    // its root.
    object.transform->SetParent(nullptr);
}

// Collects from the whole batch before calling anything, so execution order holds across objects:
// order -10 on the second object runs before order 10 on the first.
void World::RefreshActivity(const std::vector<Ref<GameObject>>& objects)
{
    Behaviours affected;
    for (const Ref<GameObject>& object : objects)
        UpdateActivity(*object, ParentActive(*object), affected);
    Reconcile(affected);
}

void World::RefreshActivity(GameObject& object)
{
    Behaviours affected;
    UpdateActivity(object, ParentActive(object), affected);
    Reconcile(affected);
}

bool World::ParentActive(const GameObject& object)
{
    const Transform* parent = object.OwnTransform().parent;
    return !parent || parent->owner.activeInHierarchy;
}

void World::UpdateActivity(GameObject& object, bool parentActive, Behaviours& affected)
{
    // A crowd's walk swaps poses many times a frame, and each object it reaches is a trip to memory. So the walk reads
    // what it needs and no more: the parent's activity comes down from the caller, the transform (never a behaviour)
    // is not asked for its type, and a type's flag stands in for a dynamic_cast.
    const bool active = object.inWorld && object.activeSelf && parentActive;
    // Activity below depends on this result and the children's own flags, so an unchanged result
    // ends the walk. A child switched off by its own flag stays inactive when its parent wakes,
    // and its subtree is not visited.
    if (active == object.activeInHierarchy)
        return;
    object.activeInHierarchy = active;
    for (std::size_t i = 1; i < object.components.size(); ++i)
        if (Component& component = *object.components[i]; component.Type().isBehaviour)
            affected.emplace_back(static_cast<Behaviour*>(&component));
    for (const auto& child : object.OwnTransform().children)
        UpdateActivity(*child, active, affected);
}

void World::Reconcile(Behaviours& affected)
{
    // Most often they are in order already, and the check costs no allocation.
    if (!std::ranges::is_sorted(affected, {}, ExecutionOrder))
        SortByExecutionOrder(affected);
    // Each reference is tested just before its call, as an earlier behaviour's callback may have
    // destroyed a later one.
    for (const Ref<Behaviour>& behaviour : affected)
        if (behaviour)
            behaviour->Reconcile();
}

void World::Enlist(Behaviour& behaviour)
{
    // A behaviour that has had its Start is not listed for it again, while the other three lists
    // take it regardless.
    for (MessageList* list : {&start, &fixedUpdate, &update, &lateUpdate})
        if (list != &start || !behaviour.started)
            list->Add(behaviour);
}

void World::Readmit(Behaviour& behaviour)
{
    for (MessageList* list : {&fixedUpdate, &update, &lateUpdate})
        list->Readmit(behaviour);
}

void World::Send(MessageList& list)
{
    SendPendingStarts();
    list.Send();
}

void World::SendPendingStarts()
{
    // A Start may create objects with a Start of their own. Looping serves those too, before the
    // message that follows.
    while (start.HasNewcomers())
        start.Send();
}

void World::Broadcast(const char* name, const std::function<void(Behaviour&)>& message)
{
    // The listeners are a snapshot, so one that is destroyed by an earlier listener is skipped,
    // and one created meanwhile is not called.
    Behaviours listeners = FindObjectsOfType<Behaviour>();
    SortByExecutionOrder(listeners);
    for (const Ref<Behaviour>& listener : listeners)
        if (listener)
            Guarded(listener.Get(), name, [&] { message(*listener); });
}

void World::LoadScene(int buildIndex)
{
    const std::optional<std::string> name = SceneSource::Get().SceneName(buildIndex);
    if (!name)
        throw DataError(Format("There is no scene {}", buildIndex));
    // Built before anything is torn down, so an exception from here leaves the current scene
    // untouched.
    auto objects = SceneSource::Get().BuildScene(buildIndex);

    Broadcast("OnSceneUnloading", &Behaviour::OnSceneUnloading);
    TearDown(false);
    // Set between the two scenes: farewells in TearDown still see the old index and name, while
    // callbacks during Adopt see the new ones.
    sceneIndex = buildIndex;
    sceneName = *name;
    clock.sceneLoadedAt = clock.now;
    Adopt(std::move(objects));
    sceneLoaded.Invoke(buildIndex);
    SendPendingStarts();
}

}  // namespace cw
