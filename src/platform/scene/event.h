#pragma once

#include "platform/scene/member_key.h"
#include "platform/scene/ref.h"

#include <functional>
#include <memory>

namespace cw {

class RefRemap;
class Value;
struct ActionInfo;

/// A listener wired in content: an operation of a target, a singleton or a class.
struct WiredCall {
    const ActionInfo* action = nullptr;
    Ref<Object> target;
    Ref<Object> (*singleton)() = nullptr;   ///< When set, asked for the target at each call.
    std::shared_ptr<const Value> constant;  ///< When set, passed in place of the event's argument.
};

/// Names one listener added in code.
enum class ListenerId : std::uint64_t { None = 0 };

class EventBase {
public:
    void RemoveListener(ListenerId id);
    /// Removes everything that `owner` added.
    void RemoveListeners(Ref<const Object> owner);
    /// Removes the listeners added in code; wired ones stay.
    void RemoveAllListeners() { listeners.reset(); }
    bool HasListeners() const { return (wired && !wired->empty()) || (listeners && !listeners->empty()); }

    void ClearWiring() { wired.reset(); }
    void Wire(WiredCall call) { Changed(wired).push_back(std::move(call)); }
    /// Takes over the wiring of `source` for a copy of its object.
    void CopyWiring(const EventBase& source, const RefRemap& remap);

protected:
    using Callback = std::function<void(const void* arguments)>;

    ListenerId Add(Ref<const Object> owner, MemberKey method, Callback callback);
    void Remove(Ref<const Object> owner, MemberKey method);
    void Raise(const void* firstArgument, const void* arguments) const;

private:
    struct Listener {
        ListenerId id;
        Ref<const Object> owner;
        MemberKey method;
        Callback callback;
    };

    // A raise walks the lists that it found, and a change while it runs makes new ones. So raising costs no copy, and
    // copies of an event share their lists until one of them changes.
    template <class T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    template <class Doomed>
    void RemoveIf(Doomed doomed);

    /// The list, to change: a new one when it is still shared with a raise or another event.
    template <class T>
    static std::vector<T>& Changed(SharedList<T>& list)
    {
        if (!list)
            list = std::make_shared<std::vector<T>>();
        else if (list.use_count() > 1)
            list = std::make_shared<std::vector<T>>(*list);
        return *list;
    }

    SharedList<WiredCall> wired;
    SharedList<Listener> listeners;
};

/// Calls its listeners at once and in order: the wired ones, then those added in code.
///
/// It walks a snapshot, so a listener may change the event or destroy its holder. A listener whose owner was destroyed
/// is skipped, and one that throws is logged. Wired listeners see the first argument only.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Class, class... Parameters>
    ListenerId AddListener(Owner* owner, void (Class::*method)(Parameters...))
    {
        return Add(owner, MemberKey(method),
                   Adapt([owner, method](const Args&... args) { (owner->*method)(args...); }));
    }
    /// The callback is called for as long as `owner` lives. With no owner, until it is removed.
    ListenerId AddListener(Ref<const Object> owner, std::function<void(const Args&...)> callback)
    {
        return Add(owner, {}, Adapt(std::move(callback)));
    }

    using EventBase::RemoveListener;
    template <class Owner, class Class, class... Parameters>
    void RemoveListener(Owner* owner, void (Class::*method)(Parameters...))
    {
        Remove(owner, MemberKey(method));
    }

    /// The arguments are copied, so that every listener sees the same values.
    void Invoke(Args... args) const
    {
        const Arguments arguments{&args..., nullptr};
        Raise(arguments[0], &arguments);
    }

private:
    using Arguments = std::array<const void*, sizeof...(Args) + 1>;

    template <class Function>
    static Callback Adapt(Function function)
    {
        return [function = std::move(function)](const void* erased) {
            [&]<std::size_t... I>([[maybe_unused]] const Arguments& arguments, std::index_sequence<I...>)
            {
                function(*static_cast<const Args*>(arguments[I])...);
            }
            (*static_cast<const Arguments*>(erased), std::index_sequence_for<Args...>{});
        };
    }
};

}  // namespace cw
