#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

struct NetAddress {
    static constexpr std::uint16_t DefaultPort = 24680;

    std::string host;
    std::uint16_t port = DefaultPort;

    /// Reads "HOST" or "HOST:PORT"; nothing for anything else.
    static std::optional<NetAddress> Parse(std::string_view text);
    /// Nothing unless it is a number from 1 to 65535.
    static std::optional<std::uint16_t> ParsePort(std::string_view text);
};

/// A reliable, ordered connection to one other game, over UDP. No call blocks. Destroying it says goodbye.
class PeerLink {
public:
    enum class EndReason : std::uint32_t {
        Lost = 0,
        Full = 1,
        OtherVersion = 2,
        NoCode = 3,
        WrongCode = 4,
        Closed = 5
    };

    struct Event {
        enum class Kind { Connected, Received, Ended };

        Kind kind;
        std::string packet;
        EndReason reason = EndReason::Lost;
    };

    /// Waits for a peer, and for the next when that one has gone. It refuses a second one and one of another version.
    /// Port 0 picks a free one. Null when the port cannot be had.
    static std::unique_ptr<PeerLink> Listen(std::uint16_t port, std::uint32_t version, std::size_t maxPacketBytes);
    /// An address that cannot be reached ends the link after a few seconds.
    static std::unique_ptr<PeerLink> Connect(const NetAddress& address, std::uint32_t version,
                                             std::size_t maxPacketBytes);
    virtual ~PeerLink() = default;

    /// The next thing that happened, if any. Larger packets than the link was made for never arrive.
    virtual std::optional<Event> Poll() = 0;
    /// Does nothing without a peer.
    virtual void Send(std::string_view packet) = 0;
    /// Ends the link to the peer, telling it why, and waits for the next. Nothing more passes between the two.
    virtual void Refuse(EndReason reason) = 0;
    /// The port it listens on.
    virtual std::uint16_t Port() const = 0;
};

}  // namespace cw
