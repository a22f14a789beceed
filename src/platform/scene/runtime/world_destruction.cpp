/*
 * Takes objects and components out of the scene, at once, at a set time or a whole scene together.
 * Each route marks what is dying, lets its behaviours say farewell, retires it, and moves its
 * ownership into `destroyed`. The memory therefore outlives the callbacks that are still on the
 * stack, until FreeDestroyed clears the list.
 */
#include "platform/scene/runtime/world.h"

#include <algorithm>

namespace cw {

void World::DestroyLater(Ref<Object> object, float delay)
{
    // A delay of 2 at time 12.5 is filed under 14.5. Zero or less is filed under 0, ahead of all
    // timed entries and due at the next run.
    if (object)
        doomed.emplace(delay > 0 ? Time::PreciseNow() + delay : 0, object);
}

void World::RunDueDestruction()
{
    // The entry leaves the map before its callbacks run, and the loop reads the front afresh, so a
    // farewell may schedule more. What it schedules without a delay goes in this same run.
    while (!doomed.empty() && doomed.begin()->first <= clock.now)
        DestroyNow(doomed.extract(doomed.begin()).mapped());
}

void World::DestroyNow(Ref<Object> object)
{
    if (!object)
        return;
    const auto component = object.As<Component>();
    const auto gameObject = component ? component->gameObject : object.As<GameObject>();
    if (!gameObject || !gameObject->inWorld || object.As<Transform>())
        Log::Error("{} cannot be destroyed: it is an asset, a prefab or a transform", object->DebugName());
    else if (component)
        DestroyComponent(*component);
    else
        DestroyObjects({gameObject});
}

void World::TearDown(bool includingKept)
{
    // Farewells can make new objects. Those go too, unless they never stop coming.
    constexpr int maxRounds = 8;
    unloading = true;
    for (int round = 0; round < maxRounds; ++round) {
        // Collected before destroying, because DestroyObjects takes entries out of `roots`. An
        // object made by a farewell in one round is picked up in the next.
        std::vector<Ref<GameObject>> leaving;
        for (const auto& root : roots)
            if (includingKept || !root->keptAcrossLoads)
                leaving.emplace_back(*root);
        DestroyObjects(leaving);
    }
    // Drops only the entries whose object is gone; delayed destruction of kept objects stays
    // scheduled.
    std::erase_if(doomed, [](const auto& entry) { return !entry.second; });
    unloading = false;
}

void World::DestroyObjects(const std::vector<Ref<GameObject>>& objects)
{
    std::vector<Ref<GameObject>> dying;
    Behaviours affected;
    for (const Ref<GameObject>& object : objects) {
        // Skips repeats, and objects already marked through an ancestor earlier in the list.
        if (object->beingDestroyed)
            continue;
        dying.push_back(object);
        MarkDestroyed(*object, affected);
    }
    SayFarewell(affected);

    // From the back, where leaving a list of siblings is cheapest.
    for (auto object = dying.rbegin(); object != dying.rend(); ++object) {
        GameObject* target = object->Get();
        // With a child listed before its parent, both are in `dying`. Going backwards retires the
        // parent's tree first, child included, so nothing is left to do for the child.
        if (!target)
            continue;
        RetireTree(*target);
        // Only the top is detached; its descendants stay inside it and are freed along with it.
        destroyed.push_back(target->OwnTransform().Detach());
    }
}

void World::DestroyComponent(Component& component)
{
    // Makes a second call do nothing, even one from the component's own OnDestroy.
    if (std::exchange(component.beingDestroyed, true))
        return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component))
        SayFarewell({behaviour});
    RetireComponent(component);

    auto& components = component.owner.components;
    // Looked up only after the farewell, which may have added or removed components and so shifted
    // the places.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*place));
    components.erase(place);
}

void World::MarkDestroyed(GameObject& object, Behaviours& affected)
{
    object.beingDestroyed = true;
    for (const auto& component : object.components) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        // A component marked earlier is left out, because the call that marked it sees to its
        // farewell.
        if (!std::exchange(component->beingDestroyed, true) && behaviour)
            affected.emplace_back(behaviour);
    }
    for (const auto& child : object.transform->children)
        MarkDestroyed(*child, affected);
}

void World::SayFarewell(const Behaviours& behaviours)
{
    // All behaviours are reconciled before the first OnDestroy. Clearing `awoken` limits OnDestroy
    // to one call, and to behaviours that did awake.
    for (const Ref<Behaviour>& behaviour : behaviours)
        if (behaviour)
            behaviour->Reconcile();
    for (const Ref<Behaviour>& behaviour : behaviours)
        if (behaviour && std::exchange(behaviour->awoken, false))
            Guarded(behaviour.Get(), "OnDestroy", [&] { behaviour->OnDestroy(); });
}

void World::RetireTree(GameObject& object)
{
    // A farewell may have added children or components, or destroyed an ancestor before the others had their turn.
    Behaviours latecomers;
    object.beingDestroyed = true;
    for (const auto& component : object.components) {
        component->beingDestroyed = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->awoken)
            latecomers.emplace_back(behaviour);
    }
    // Those that had their farewell are no longer `awoken`, so this reaches only the ones that
    // were missed.
    SayFarewell(latecomers);

    // Goes through a snapshot, since the farewell of one child may destroy or move another.
    for (const Ref<Transform>& child : object.OwnTransform().Children())
        if (child)
            RetireTree(child->owner);
    for (const auto& component : object.components)
        RetireComponent(*component);
    object.activeInHierarchy = false;
    object.Retire();
}

void World::RetireComponent(Component& component)
{
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        // Ends routines and delayed calls first, so that none is left to run on a retired
        // behaviour.
        behaviour->StopAllRoutines();
        delayedCalls.Cancel(*behaviour, nullptr);
    }
    component.Retire();
}

}  // namespace cw
