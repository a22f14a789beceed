/*
 * Keeps an event's two lists, the wired calls and the listeners added in code, and runs them.
 * Adding and removing edit through Changed, which first copies a list that a raise or another
 * event still holds. Raise runs each callback under its own catch, so one failure is logged and
 * the rest still run.
 */
#include "platform/scene/event.h"

#include "platform/scene/guard.h"
#include "platform/scene/type_info.h"

#include <algorithm>

namespace cw {
namespace {

// Tells an owner that is gone from one never given. Id 0 means the listener was added without an
// owner, and that one stays until it is removed.
bool IsOrphaned(const Ref<const Object>& owner)
{
    return owner.Id() != 0 && !owner;
}

void Call(const WiredCall& call, const void* argument)
{
    Object* target = nullptr;
    try {
        // Asked inside the try, so a singleton that throws is logged as well, with a null context.
        target = (call.singleton ? call.singleton() : call.target).Get();
        // Without a target only a static action can run; any other is skipped silently.
        if (target || call.action->isStatic)
            call.action->Call(target, call.constant ? call.constant->Data() : argument);
    } catch (...) {
        LogCurrentException(target, call.action->name);
    }
}

}  // namespace

ListenerId EventBase::Add(Ref<const Object> owner, MemberKey method, Callback callback)
{
    // Shared by all events and raised before use, so the first id is 1 and ListenerId::None is
    // never given out.
    static std::uint64_t lastId = 0;
    std::vector<Listener>& list = Changed(listeners);
    // Orphans are dropped only when something is added, so Raise must still skip them.
    std::erase_if(list, [](const Listener& listener) { return IsOrphaned(listener.owner); });
    list.push_back({ListenerId{++lastId}, owner, method, std::move(callback)});
    return list.back().id;
}

template <class Doomed>
void EventBase::RemoveIf(Doomed doomed)
{
    // A list that loses nothing is not copied.
    if (listeners && std::ranges::any_of(*listeners, doomed))
        std::erase_if(Changed(listeners), doomed);
}

void EventBase::Remove(Ref<const Object> owner, MemberKey method)
{
    RemoveIf([&](const Listener& listener) { return listener.owner.Id() == owner.Id() && listener.method == method; });
}

void EventBase::RemoveListener(ListenerId id)
{
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveListeners(Ref<const Object> owner)
{
    RemoveIf([&](const Listener& listener) { return listener.owner.Id() == owner.Id(); });
}

void EventBase::CopyWiring(const EventBase& source, const RefRemap& remap)
{
    if (!source.wired) {
        wired.reset();
        return;
    }
    // A list of its own, since remapping in a shared one would redirect the calls of `source`.
    wired = std::make_shared<std::vector<WiredCall>>(*source.wired);
    for (WiredCall& call : *wired) {
        call.target = remap(call.target);
        if (!call.constant)
            continue;
        // The constant is copied through its type with `remap`, so that references inside it are
        // remapped too.
        auto copy = std::make_shared<Value>(call.constant->Type());
        copy->Type().copy(call.constant->Data(), copy->Data(), remap);
        call.constant = std::move(copy);
    }
}

void EventBase::Raise(const void* firstArgument, const void* arguments) const
{
    if (!HasListeners())
        return;
    // Held here, since a listener may change the event or destroy what holds it.
    const SharedList<WiredCall> wiredNow = wired;
    const SharedList<Listener> listenersNow = listeners;
    if (wiredNow)
        for (const WiredCall& call : *wiredNow)
            Call(call, firstArgument);
    if (listenersNow)
        for (const Listener& listener : *listenersNow)
            if (!IsOrphaned(listener.owner))
                Guarded(listener.owner.Get(), "An event listener", [&] { listener.callback(arguments); });
}

}  // namespace cw
