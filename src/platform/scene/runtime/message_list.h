#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/type_info.h"

namespace cw {

/// The running behaviours that override one message, in the order in which they get it.
class MessageList {
public:
    MessageList(Message message, Behaviour::Method method, const char* name)
        : message(message), method(method), name(name)
    {}

    /// Does nothing for a behaviour that is listed already or does not override the message. It leaves by itself
    /// when it stops running.
    void Add(Behaviour& behaviour);
    /// Those added meanwhile wait for the next round. Start is sent to each only once.
    void Send();
    bool HasNewcomers() const { return !newcomers.empty(); }

private:
    struct Entry {
        int order;
        Ref<Behaviour> behaviour;
    };

    void AdmitNewcomers();
    /// False when the entry should leave the list.
    bool SendTo(const Entry& entry);

    Message message;
    Behaviour::Method method;
    const char* name;
    std::vector<Entry> entries;
    std::vector<Entry> newcomers;
};

}  // namespace cw
