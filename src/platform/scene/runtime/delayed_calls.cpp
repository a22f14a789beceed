/*
 * Keeps pending calls in a map sorted by due time and serial, with a second index from owner id to
 * key, so that cancelling and querying look only at the owner's calls. Every change must reach
 * both. Delays count in scaled time, since they are measured with PreciseNow.
 */
#include "platform/scene/runtime/delayed_calls.h"

#include <algorithm>

namespace cw {

void DelayedCalls::Schedule(Behaviour& owner, Behaviour::Method method, float delay, float interval)
{
    if (owner.IsAlive())
        Add(Time::PreciseNow() + std::max(0.0f, delay), {owner, method, interval});
}

void DelayedCalls::Cancel(const Behaviour& owner, Behaviour::Method method)
{
    for (auto [entry, end] = keysByOwner.equal_range(owner.InstanceId()); entry != end;) {
        const auto call = calls.find(entry->second);
        if (method && call->second.method != method) {
            ++entry;
            continue;
        }
        calls.erase(call);
        entry = keysByOwner.erase(entry);
    }
}

bool DelayedCalls::IsScheduled(const Behaviour& owner, Behaviour::Method method) const
{
    const auto [first, end] = keysByOwner.equal_range(owner.InstanceId());
    return std::any_of(first, end, [&](const auto& entry) { return calls.at(entry.second).method == method; });
}

void DelayedCalls::Run()
{
    constexpr double roundingSlack = 1e-6;
    const double now = Time::PreciseNow();
    // Chosen first, so that a call which schedules itself again waits for the next frame.
    std::vector<Key> due;
    for (auto call = calls.begin(); call != calls.end() && call->first.first <= now + roundingSlack; ++call)
        due.push_back(call->first);

    for (const Key& key : due) {
        // A call made earlier in this pass may have cancelled this one.
        if (!calls.contains(key))
            continue;
        const Call call = calls.at(key);
        Remove(key);
        // The repetition is planned before the call is made, so that the method can cancel it.
        if (call.interval > 0) {
            const double next = key.first + call.interval;
            // Keeps the rhythm unless that time has passed: due at 1.0 with interval 0.5, a run at
            // 1.2 plans 1.5, but a run at 1.7 plans 2.2.
            Add(next > now ? next : now + call.interval, call);
        }
        Guarded(call.owner.Get(), "A delayed call", [&] { ((*call.owner).*call.method)(); });
    }
}

void DelayedCalls::Add(double time, const Call& call)
{
    const Key key{time, ++lastSerial};
    calls.emplace(key, call);
    keysByOwner.emplace(call.owner.Id(), key);
}

void DelayedCalls::Remove(Key key)
{
    // The owner's id is read from the call, so the call itself must be erased last.
    const auto [first, end] = keysByOwner.equal_range(calls.at(key).owner.Id());
    keysByOwner.erase(std::find_if(first, end, [&](const auto& entry) { return entry.second == key; }));
    calls.erase(key);
}

}  // namespace cw
