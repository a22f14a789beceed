#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace cw {

/// A pointer to a member or function with its type erased, so that it can be stored and compared.
class MemberKey {
public:
    MemberKey() = default;
    template <class Pointer>
    explicit MemberKey(Pointer pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(bytes));
        std::memcpy(bytes.data(), &pointer, sizeof(Pointer));
    }

    /// `Pointer` must be the type it was made from.
    template <class Pointer>
    Pointer As() const
    {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof(Pointer));
        return pointer;
    }

    bool operator==(const MemberKey&) const = default;

private:
    std::array<std::byte, 3 * sizeof(void*)> bytes{};
};

}  // namespace cw
