#pragma once

#include "platform/scene/behaviour.h"

#include <map>

namespace cw {

/// The calls that behaviours asked for with Invoke and InvokeRepeating. Those that are not due cost nothing.
class DelayedCalls {
public:
    /// An interval of 0 or less calls once.
    void Schedule(Behaviour& owner, Behaviour::Method method, float delay, float interval);
    /// A null method stands for all of the owner's.
    void Cancel(const Behaviour& owner, Behaviour::Method method);
    bool IsScheduled(const Behaviour& owner, Behaviour::Method method) const;
    /// Makes the calls that are due, earliest first.
    void Run();

private:
    struct Call {
        Ref<Behaviour> owner;
        Behaviour::Method method;
        float interval;
    };
    /// When it is due, and a serial number that keeps equal times in order.
    using Key = std::pair<double, std::uint64_t>;

    void Add(double time, const Call& call);
    void Remove(Key key);

    std::map<Key, Call> calls;
    std::multimap<ObjectId, Key> keysByOwner;
    std::uint64_t lastSerial = 0;
};

}  // namespace cw
