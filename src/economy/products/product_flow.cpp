#include "economy/products/product_flow.h"

#include "platform/scene/behaviour.h"
#include "platform/scene/run_static.h"

#include <unordered_map>

namespace cw {
namespace {

/// By the teller's id. Only waking is done in their order, which does not matter: a woken behaviour keeps its place.
RunStatic<std::unordered_map<ObjectId, std::vector<Ref<Behaviour>>>> waiters;

}  // namespace

void ProductFlow::AwaitChange(const Object& teller, Behaviour& waiter)
{
    std::vector<Ref<Behaviour>>& list = (*waiters)[teller.InstanceId()];
    if (std::ranges::find(list, Ref<Behaviour>(waiter)) == list.end())
        list.emplace_back(waiter);
}

void ProductFlow::Changed(const Object& teller)
{
    const auto found = waiters->find(teller.InstanceId());
    if (found == waiters->end())
        return;
    const std::vector<Ref<Behaviour>> woken = std::move(found->second);
    waiters->erase(found);
    for (const Ref<Behaviour>& waiter : woken)
        if (waiter)
            waiter->Wake();
}

}  // namespace cw
