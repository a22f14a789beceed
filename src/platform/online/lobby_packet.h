#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

/// What two games say to each other: a byte for the kind, then a key, a zero byte and a value.
struct LobbyPacket {
    /// Games of another version refuse each other before a word is said: a guest of version 2 gave codes that were
    /// shorter than a host of version 3 makes.
    static constexpr std::uint32_t ProtocolVersion = 3;
    static constexpr std::size_t MaxKeyBytes = 32;
    static constexpr std::size_t MaxTextBytes = 1024;
    static constexpr std::size_t MaxFileBytes = 8 << 20;

    /// The three about files have the handle, in decimal, as their key. A guest's first word is the host's join code,
    /// as its value; the host says nothing before it has heard the right one. It says Waiting to a caller that gave the
    /// right code while its place is still held by a guest, who may be that caller before it lost its connection.
    enum class Kind : char {
        Welcome = 1,
        LobbyData,
        MemberData,
        FileRequest,
        FileContents,
        FileMissing,
        Code,
        Waiting
    };

    Kind kind;
    std::string key;
    std::string value;

    static constexpr std::size_t SizeWith(std::size_t valueBytes) { return 2 + MaxKeyBytes + valueBytes; }
    /// Nothing for bytes that are malformed or too many for their kind.
    static std::optional<LobbyPacket> Decode(std::string_view bytes);
    std::string Encode() const { return static_cast<char>(kind) + key + '\0' + value; }
};

}  // namespace cw
