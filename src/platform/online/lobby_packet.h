#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

/// What two games say to each other: a byte for the kind, then a key, a zero byte and a value.
struct LobbyPacket {
    static constexpr std::uint32_t ProtocolVersion = 2;
    static constexpr std::size_t MaxKeyBytes = 32;
    static constexpr std::size_t MaxTextBytes = 1024;
    static constexpr std::size_t MaxFileBytes = 8 << 20;

    /// The three about files have the handle, in decimal, as their key. A guest's first word is the host's join code,
    /// as its value; the host says nothing before it has heard the right one.
    enum class Kind : char { Welcome = 1, LobbyData, MemberData, FileRequest, FileContents, FileMissing, Code };

    Kind kind;
    std::string key;
    std::string value;

    static constexpr std::size_t SizeWith(std::size_t valueBytes) { return 2 + MaxKeyBytes + valueBytes; }
    /// Nothing for bytes that are malformed or too many for their kind.
    static std::optional<LobbyPacket> Decode(std::string_view bytes);
    std::string Encode() const { return static_cast<char>(kind) + key + '\0' + value; }
};

}  // namespace cw
