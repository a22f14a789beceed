#include "platform/scene/event.h"

#include "platform/scene/guard.h"
#include "platform/scene/type_info.h"

namespace cw {
namespace {

bool IsOrphaned(const Ref<const Object>& owner)
{
    return owner.Id() != 0 && !owner;
}

void Call(const WiredCall& call, const void* argument)
{
    Object* target = nullptr;
    try {
        target = (call.singleton ? call.singleton() : call.target).Get();
        if (target || call.action->isStatic)
            call.action->Call(target, call.constant ? call.constant->Data() : argument);
    } catch (...) {
        LogCurrentException(target, call.action->name);
    }
}

}  // namespace

ListenerId EventBase::Add(Ref<const Object> owner, MemberKey method, Callback callback)
{
    static std::uint64_t lastId = 0;
    std::erase_if(listeners, [](const Listener& listener) { return IsOrphaned(listener.owner); });
    listeners.push_back({ListenerId{++lastId}, owner, method, std::move(callback)});
    return listeners.back().id;
}

void EventBase::Remove(Ref<const Object> owner, MemberKey method)
{
    std::erase_if(listeners, [&](const Listener& listener) {
        return listener.owner.Id() == owner.Id() && listener.method == method;
    });
}

void EventBase::RemoveListener(ListenerId id)
{
    std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveListeners(Ref<const Object> owner)
{
    std::erase_if(listeners, [&](const Listener& listener) { return listener.owner.Id() == owner.Id(); });
}

void EventBase::CopyWiring(const EventBase& source, const RefRemap& remap)
{
    wired = source.wired;
    for (WiredCall& call : wired) {
        call.target = remap(call.target);
        if (!call.constant)
            continue;
        auto copy = std::make_shared<Value>(call.constant->Type());
        copy->Type().copy(call.constant->Data(), copy->Data(), remap);
        call.constant = std::move(copy);
    }
}

void EventBase::Raise(const void* firstArgument, const void* arguments) const
{
    if (!HasListeners())
        return;
    const EventBase snapshot = *this;
    for (const WiredCall& call : snapshot.wired)
        Call(call, firstArgument);
    for (const Listener& listener : snapshot.listeners)
        if (!IsOrphaned(listener.owner))
            Guarded(listener.owner.Get(), "An event listener", [&] { listener.callback(arguments); });
}

}  // namespace cw
