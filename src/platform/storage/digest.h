#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cw {

/// A fingerprint of stored text, written beside it so that a changed byte shows when it is read back. It guards
/// against damage, not against someone who means harm: anyone can compute it.
class Digest {
public:
    /// Each piece is closed off, so that ("ab", "c") and ("a", "bc") differ.
    void Add(std::string_view piece)
    {
        for (const char c : piece)
            hash = (hash ^ static_cast<unsigned char>(c)) * Prime;
        hash = (hash ^ 0xffU) * Prime;
    }
    /// Sixteen hexadecimal digits.
    std::string Text() const;

private:
    static constexpr std::uint64_t Prime = 1099511628211ULL;
    std::uint64_t hash = 14695981039346656037ULL;
};

}  // namespace cw
