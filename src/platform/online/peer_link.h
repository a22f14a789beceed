#pragma once

#include <chrono>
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
///
/// A listening link hears callers before it has a peer, and while it has one: several may wait side by side, and the
/// link's owner lets one in or sends each away. Each machine holds a few places at most, a place whose handshake or
/// goodbye is not answered soon is taken back, and when free places run short the machine that holds most gives up
/// the place it has held longest, so that no crowd of callers, silent, half-open or waiting, can fill the host. Of
/// machines that hold as many, one that holds a place that has not spoken gives up the oldest of those first: a guest
/// waiting for its place has spoken.
class PeerLink {
public:
    enum class EndReason : std::uint32_t {
        Lost = 0,
        Full = 1,
        OtherVersion = 2,
        NoCode = 3,
        WrongCode = 4,
        Closed = 5,        ///< Sent by earlier versions, which let nobody in after a few wrong codes.
        TooManyTries = 6,  ///< Sent by earlier versions, which limited the tries of each machine.
        Busy = 7           ///< Places ran short while it waited for its code to be weighed.
    };
    /// One caller of a listening link, from its call until it is let in or has gone. Never reused within a link.
    using CallerId = std::uint64_t;

    struct Event {
        enum class Kind { Connected, Received, Ended, Called, CallerSaid, CallerLeft };

        Kind kind;
        std::string packet;
        EndReason reason = EndReason::Lost;
        CallerId caller = 0;     ///< For the three about callers.
        std::uint32_t from = 0;  ///< With Called: the caller's machine, the same for each of its connections.
    };

    /// Connections from one machine that a listening link holds at once, waiting or in the middle of a handshake.
    static constexpr std::size_t PlacesPerMachine = 4;
    /// Connections that it holds at once in all.
    static constexpr std::size_t Places = 512;
    /// Places that it keeps free for the next callers, taking them back from unanswered handshakes and silent callers
    /// whenever fewer are free: a guest's handshake always finds one, however many strangers call.
    static constexpr std::size_t FreePlaces = 32;
    /// How long a handshake or a goodbye may go unanswered before its place is taken back.
    static constexpr std::chrono::milliseconds UnansweredLimit{2000};

    /// Waits for callers, also while it has a peer, and refuses one of another version. Port 0 picks a free one. Null
    /// when the port cannot be had.
    static std::unique_ptr<PeerLink> Listen(std::uint16_t port, std::uint32_t version, std::size_t maxPacketBytes);
    /// An address that cannot be reached ends the link after a few seconds.
    static std::unique_ptr<PeerLink> Connect(const NetAddress& address, std::uint32_t version,
                                             std::size_t maxPacketBytes);
    virtual ~PeerLink() = default;

    /// The next thing that happened, if any. Larger packets than the link was made for never arrive.
    virtual std::optional<Event> Poll() = 0;
    /// Does nothing without a peer.
    virtual void Send(std::string_view packet) = 0;
    /// Makes a caller the peer, and sends the other callers away as full. Nothing for one that has gone.
    virtual void Admit(CallerId caller) = 0;
    /// Sends a packet to a caller that has not been let in. Nothing for one that has gone.
    virtual void Tell(CallerId caller, std::string_view packet) = 0;
    /// Sends a caller away, telling it why. Nothing more passes between the two.
    virtual void RefuseCaller(CallerId caller, EndReason reason) = 0;
    /// The port it listens on.
    virtual std::uint16_t Port() const = 0;
};

}  // namespace cw
