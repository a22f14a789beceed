#pragma once

#include "platform/scene/codecs.h"

namespace cw {

/// What a class's `static void Describe(Schema<T>&)` fills in: its authored fields and wirable operations, once, for
/// content, Instantiate, event wiring, JSON and saving. A class describes only what it adds to its base.
///
/// A plain record with a Describe of its own can be a field too. Include this header in .cpp files only.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    /// Attributes are values of any type, kept for whoever asks FieldInfo::Find.
    template <class F, class Owner, class... Attributes>
    void Field(std::string_view name, F Owner::*member, Attributes... attributes)
    {
        info.AddField(name, ValueTypeOf<F>(), MemberKey(member),
                      [](MemberKey key, void* instance) -> void* { return &(Self(instance).*key.As<F Owner::*>()); });
        (info.fields.back().attributes.emplace_back(std::move(attributes)), ...);
    }

    /// An operation that content can wire to an event. It takes one argument or none; its result is dropped.
    template <class Result, class Owner, class... Args>
    void Action(std::string_view name, Result (Owner::*method)(Args...))
    {
        AddAction<false, Args...>(name, method);
    }
    template <class Result, class Owner, class... Args>
    void Action(std::string_view name, Result (Owner::*method)(Args...) const)
    {
        AddAction<false, Args...>(name, method);
    }
    template <class Result, class... Args>
    void Action(std::string_view name, Result (*function)(Args...))
    {
        AddAction<true, Args...>(name, function);
    }

    /// Lower orders get each message first; the default is 0.
    void ExecutionOrder(int order) { info.executionOrder = order; }
    /// Names a record, for files that store the type of a value.
    void Name(std::string name) { info.name = std::move(name); }
    /// Lets content write `key: value` on an object for this component's `field`, or for all its fields.
    void Shorthand(std::string key, std::string field = {})
    {
        info.shorthands.push_back({std::move(key), std::move(field)});
    }

    /// Runs before the fields are written or copied.
    void BeforeSerialize(void (T::*hook)()) { info.beforeSerialize.push_back(Bind(hook)); }
    /// Runs after the fields were read or copied. Other objects may not be complete yet.
    void AfterDeserialize(void (T::*hook)()) { info.afterDeserialize.push_back(Bind(hook)); }
    /// Content is refused when `check` returns a complaint; it returns an empty text for sound values.
    void Check(std::string (*check)(const T&))
    {
        info.checks.push_back([check](const void* instance) { return check(Self(const_cast<void*>(instance))); });
    }

private:
    static T& Self(void* instance)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T&>(*static_cast<Object*>(instance));
        else
            return *static_cast<T*>(instance);
    }

    static TypeInfo::Hook Bind(void (T::*hook)())
    {
        return [hook](void* instance) { (Self(instance).*hook)(); };
    }

    template <bool IsStatic, class... Args, class Function>
    void AddAction(std::string_view name, Function function)
    {
        static_assert(sizeof...(Args) <= 1, "A wirable operation takes at most one argument");
        const ValueType* arguments[] = {&ValueTypeOf<std::remove_cvref_t<Args>>()..., nullptr};
        info.AddAction(name, arguments[0], IsStatic, MemberKey(function),
                       [](MemberKey key, [[maybe_unused]] Object* target, [[maybe_unused]] const void* argument) {
                           if constexpr (IsStatic)
                               (void)key.As<Function>()(*static_cast<const std::remove_cvref_t<Args>*>(argument)...);
                           else
                               (void)(Self(target).*
                                      key.As<Function>())(*static_cast<const std::remove_cvref_t<Args>*>(argument)...);
                       });
    }

    TypeInfo& info;
};

}  // namespace cw
