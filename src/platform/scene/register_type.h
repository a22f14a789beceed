#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/schema.h"

namespace cw {

template <class T>
using DefaultBaseOf =
    std::conditional_t<std::is_base_of_v<Behaviour, T> && !std::is_same_v<Behaviour, T>, Behaviour, void>;

/// The messages that T overrides. An override that is not public cannot be named here, which tells just as much.
template <class T>
constexpr std::uint8_t OverriddenMessages()
{
    using Inherited = void (Behaviour::*)();
    const auto bit = [](bool inherited, Message message) { return inherited ? 0 : static_cast<int>(message); };
    return bit(
               requires {
                   {
                       &T::Start
                       } -> std::same_as<Inherited>;
               },
               Message::Start) |
           bit(
               requires {
                   {
                       &T::FixedUpdate
                       } -> std::same_as<Inherited>;
               },
               Message::FixedUpdate) |
           bit(
               requires {
                   {
                       &T::Update
                       } -> std::same_as<Inherited>;
               },
               Message::Update) |
           bit(
               requires {
                   {
                       &T::LateUpdate
                       } -> std::same_as<Inherited>;
               },
               Message::LateUpdate);
}

/// Makes a component or asset class known by name, for the whole process; doing so again changes nothing.
///
/// Name `Base` when the class derives from another registered class, and register that one first. A class with a
/// static Instance() can be wired as a singleton. A class without instances may be registered for its static actions.
template <class T, class Base = DefaultBaseOf<T>>
void RegisterType(const char* name)
{
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>);
    TypeInfo* info = TypeInfo::Register(typeid(T), name, std::is_void_v<Base> ? nullptr : &TypeInfo::Get(typeid(Base)));
    if (!info)
        return;

    if constexpr (std::is_base_of_v<Object, T>) {
        info->isAsset = std::is_base_of_v<Asset, T>;
        info->isComponent = std::is_base_of_v<Component, T>;
        info->isBehaviour = std::is_base_of_v<Behaviour, T>;
        info->isInstance = [](const Object& object) { return Ref<const Object>(object).As<const T>() != nullptr; };
        if constexpr (std::is_default_constructible_v<T>)
            info->create = [] { return std::unique_ptr<Object>(new T()); };
    }
    if constexpr (std::is_base_of_v<Behaviour, T>)
        info->messages = OverriddenMessages<T>();
    if constexpr (requires { Ref<Object>(T::Instance()); })
        info->singleton = [] { return Ref<Object>(T::Instance()); };
    if constexpr (DescribesItself<T>) {
        Schema<T> schema(*info);
        T::Describe(schema);
    }
}

}  // namespace cw
