/*
 * Splits received bytes into kind, key and value, and checks format and sizes before it copies key
 * and value into strings.
 */
#include "platform/online/lobby_packet.h"

namespace cw {

std::optional<LobbyPacket> LobbyPacket::Decode(std::string_view bytes)
{
    const std::size_t keyEnd = bytes.find('\0');
    // A missing zero byte gives npos, which exceeds the limit, so empty input ends here too and
    // front() below has a byte to read.
    if (keyEnd == 0 || keyEnd > 1 + MaxKeyBytes)
        return std::nullopt;
    const auto kind = static_cast<Kind>(bytes.front());
    const std::string_view value = bytes.substr(keyEnd + 1);
    if (kind < Kind::Welcome || kind > Kind::Waiting ||
        value.size() > (kind == Kind::FileContents ? MaxFileBytes : MaxTextBytes))
        return std::nullopt;
    return LobbyPacket{kind, std::string(bytes.substr(1, keyEnd - 1)), std::string(value)};
}

}  // namespace cw
