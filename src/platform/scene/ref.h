#pragma once

#include "platform/scene/object.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace cw {

[[noreturn]] void ThrowNullReference();

/// The only way to keep hold of an object, a component, an asset or an interface on one.
///
/// It reads as null once the target is destroyed. Using a null Ref throws, which costs the running callback and
/// nothing more. It owns nothing, is cheap to copy, and may be declared with an incomplete T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target), id(IdOf(target)) {}
    template <class U>
    requires(std::is_polymorphic_v<U>&& std::convertible_to<U*, T*>) Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), id(other.Id())
    {}

    /// Null when unset or destroyed. Do not keep the result beyond the current call.
    T* Get() const { return Object::IsAlive(id) ? pointer : nullptr; }
    explicit operator bool() const { return Object::IsAlive(id); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!Object::IsAlive(id))
            ThrowNullReference();
        return *pointer;  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): a live id has a pointer.
    }

    /// The target as another class or interface; null when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }
    /// The target's id, also after its death: the key to use in maps. 0 when unset.
    ObjectId Id() const { return id; }

    /// Refs are equal when they name the same live object or are both null.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return (*this ? id : 0) == (other ? other.Id() : 0);
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    friend class Component;

    Ref(T* target, ObjectId id) : pointer(target), id(id) {}

    template <class U>
    static ObjectId IdOf(U* target)
    {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, U>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        return object ? object->InstanceId() : 0;
    }

    T* pointer = nullptr;
    ObjectId id = 0;
};

/// Drops the null entries of a list, keeping the order of the rest.
template <class T>
void RemoveDead(std::vector<Ref<T>>& refs)
{
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace cw
