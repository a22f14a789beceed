/*
 * Keeps released copies in one queue per prefab and hands them out again, oldest first. Get
 * records the prefab of each copy it makes, and Release uses that record to find the right queue.
 */
#include "core/assets/prefab_pool.h"

#include "platform/scene/run_static.h"
#include "platform/scene/transform.h"

#include <deque>

namespace cw {
namespace {

RunStatic<std::unordered_map<ObjectId, std::deque<Ref<GameObject>>>> freeLists;
/// From each copy to its prefab.
RunStatic<std::unordered_map<ObjectId, ObjectId>> instanceOwners;

}  // namespace

Ref<GameObject> PrefabPool::Get(Ref<GameObject> prefab)
{
    // The prefab must not be null. Its first request creates an empty queue.
    std::deque<Ref<GameObject>>& parked = (*freeLists)[prefab->InstanceId()];
    while (!parked.empty()) {
        const Ref<GameObject> instance = parked.front();
        parked.pop_front();
        // A copy may have been destroyed while parked; such a one is dropped and the next is
        // tried.
        if (instance) {
            instance->SetActive(true);
            return instance;
        }
    }
    const Ref<GameObject> instance = Instantiate(prefab);
    (*instanceOwners)[instance.Id()] = prefab.Id();
    return instance;
}

void PrefabPool::Release(Ref<GameObject> instance)
{
    // The record stays when a copy is reused, so the same copy can go round many times.
    const auto owner = instanceOwners->find(instance->InstanceId());
    if (owner == instanceOwners->end())
        throw std::invalid_argument(instance->Path() + " did not come from the prefab pool");
    std::deque<Ref<GameObject>>& parked = (*freeLists)[owner->second];
    instance->transform->SetPosition(ParkingPosition);
    instance->SetActive(false);
    parked.push_back(instance);
}

}  // namespace cw
