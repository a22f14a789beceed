#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/type_info.h"

#include <optional>

namespace cw {

/// The running behaviours that override one message, in the order in which they get it.
class MessageList {
public:
    MessageList(Message message, Behaviour::Method method, const char* name)
        : message(message), method(method), name(name)
    {}

    /// Does nothing for a behaviour that is listed already or does not override the message. It leaves by itself
    /// when it stops running or falls asleep.
    void Add(Behaviour& behaviour);
    /// Lists a behaviour that has woken up. Unlike one that has just begun running, it still gets the message in a
    /// round that is under way, if that round has not yet passed its place.
    void Readmit(Behaviour& behaviour);
    /// Those added meanwhile wait for the next round. Start is sent to each only once.
    void Send();
    bool HasNewcomers() const { return !newcomers.empty(); }

private:
    struct Entry {
        int order;
        Ref<Behaviour> behaviour;
        /// Only for prefetching: it may be dead.
        const Behaviour* address;
    };

    static std::pair<int, ObjectId> Rank(const Entry& entry) { return {entry.order, entry.behaviour.Id()}; }
    void AdmitNewcomers();
    /// Sends to those woken during this round whose place comes before `next`, or to all of them.
    void SendLatecomers(const Entry* next);
    /// Starts the trips to memory that sending to these entries will make.
    void Prefetch(std::size_t index) const;
    /// False when the entry should leave the list.
    bool SendTo(const Entry& entry);

    Message message;
    Behaviour::Method method;
    const char* name;
    std::vector<Entry> entries;
    std::vector<Entry> newcomers;
    /// Woken during the round, with their places still ahead of it; in order.
    std::vector<Entry> latecomers;
    /// The place that the round under way has reached.
    std::optional<std::pair<int, ObjectId>> reached;
};

}  // namespace cw
