#include "platform/online/peer_link.h"

#include <algorithm>
#include <charconv>
#include <enet/enet.h>
#include <future>
#include <map>
#include <thread>

namespace cw {
namespace {

constexpr std::size_t MaxEventsPerPoll = 16;
constexpr enet_uint32 MinSilenceMilliseconds = 5000;
constexpr enet_uint32 MaxSilenceMilliseconds = 7000;

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

Host MakeHost(const ENetAddress* address, std::size_t slots)
{
    static const bool ready = enet_initialize() == 0;
    return {ready ? enet_host_create(address, slots, 1, 0, 0) : nullptr, enet_host_destroy};
}

/// Looks a name up on a thread of its own, which nobody waits for: that can take many seconds.
std::future<std::optional<ENetAddress>> Resolve(const NetAddress& address)
{
    std::packaged_task<std::optional<ENetAddress>()> lookUp([address]() -> std::optional<ENetAddress> {
        ENetAddress found{.port = address.port};
        return enet_address_set_host(&found, address.host.c_str()) == 0 ? std::optional(found) : std::nullopt;
    });
    auto result = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return result;
}

class EnetLink final : public PeerLink {
public:
    std::future<std::optional<ENetAddress>> pendingAddress;

    EnetLink(Host ownHost, std::uint32_t version, std::size_t maxPacketBytes)
        : host(std::move(ownHost)), version(version), maxPacketBytes(maxPacketBytes)
    {
        if (host) {
            host->maximumPacketSize = maxPacketBytes;
            // For each place: a listening link has many, and strangers may fill each of them with pieces of packets.
            host->maximumWaitingData = std::max<std::size_t>(2 * maxPacketBytes, 64 << 10);
            host->duplicatePeers = PlacesPerMachine;
        }
    }
    EnetLink(const EnetLink&) = delete;
    ~EnetLink() override
    {
        if (peer)
            enet_peer_disconnect_now(peer, 0);
        for (const auto& [place, id] : callers)
            enet_peer_disconnect_now(place, static_cast<enet_uint32>(EndReason::Lost));
    }

    std::optional<Event> Poll() override
    {
        if (!host || (IsAddressKnown() && !Dial()))
            return Event{Event::Kind::Ended};
        TakeBackUnanswered();
        // Bounded, so that a flood of strangers cannot hold the frame.
        ENetEvent event;
        for (std::size_t i = 0; i < MaxEventsPerPoll && enet_host_service(host.get(), &event, 0) > 0; ++i)
            if (auto ours = Handle(event))
                return ours;
        return std::nullopt;
    }

    void Send(std::string_view packet) override
    {
        if (!peer)
            return;
        // ENet has one limit for both directions, and ours is meant for what comes in.
        host->maximumPacketSize = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;
        ENetPacket* outgoing = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
        if (outgoing && enet_peer_send(peer, 0, outgoing) != 0)
            enet_packet_destroy(outgoing);
        host->maximumPacketSize = maxPacketBytes;
    }

    void Admit(CallerId caller) override
    {
        const auto chosen = std::ranges::find(callers, caller, &Callers::value_type::second);
        if (chosen == callers.end() || peer)
            return;
        peer = chosen->first;
        callers.erase(chosen);
        while (!callers.empty())
            RefuseCaller(callers.begin()->second, EndReason::Full);
    }

    void RefuseCaller(CallerId caller, EndReason reason) override
    {
        const auto refused = std::ranges::find(callers, caller, &Callers::value_type::second);
        if (refused == callers.end())
            return;
        // What was queued for it is dropped, and its goodbye is not an event of ours.
        enet_peer_disconnect(refused->first, static_cast<enet_uint32>(reason));
        callers.erase(refused);
    }

    std::uint16_t Port() const override { return host->address.port; }

private:
    using Callers = std::map<ENetPeer*, CallerId>;  ///< Their places are the host's.

    /// When a place began to wait for an answer that may never come.
    struct Unanswered {
        enet_uint32 connectId;
        ENetPeerState state;
        std::chrono::steady_clock::time_point since;
    };

    static bool AwaitsAnswer(ENetPeerState state)
    {
        switch (state) {
        case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
        case ENET_PEER_STATE_CONNECTION_PENDING:
        case ENET_PEER_STATE_CONNECTION_SUCCEEDED:
        case ENET_PEER_STATE_DISCONNECT_LATER:
        case ENET_PEER_STATE_DISCONNECTING:
        case ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT:
            return true;
        default:
            return false;
        }
    }

    bool IsAddressKnown() const
    {
        return pendingAddress.valid() && pendingAddress.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    bool Dial()
    {
        if (const std::optional<ENetAddress> address = pendingAddress.get())
            peer = Quicken(enet_host_connect(host.get(), &*address, 1, version));
        return peer != nullptr;
    }

    /// ENet would wait half a minute for a handshake that a stranger never finishes, or for the answer to a goodbye,
    /// and each holds a place meanwhile.
    void TakeBackUnanswered()
    {
        const auto now = std::chrono::steady_clock::now();
        for (ENetPeer* place = host->peers; place < host->peers + host->peerCount; ++place) {
            if (!AwaitsAnswer(place->state) || place == peer || callers.contains(place)) {
                unanswered.erase(place);
                continue;
            }
            const Unanswered seen{place->connectID, place->state, now};
            const auto [entry, isNew] = unanswered.try_emplace(place, seen);
            if (entry->second.connectId != seen.connectId || entry->second.state != seen.state)
                entry->second = seen;
            else if (now - entry->second.since > UnansweredLimit) {
                enet_peer_reset(place);
                unanswered.erase(entry);
            }
        }
    }

    static ENetPeer* Quicken(ENetPeer* other)
    {
        if (other)
            enet_peer_timeout(other, 0, MinSilenceMilliseconds, MaxSilenceMilliseconds);
        return other;
    }

    std::optional<Event> Handle(const ENetEvent& event)
    {
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
        if (event.peer == peer)
            return FromPeer(event, packet.get());
        if (const auto caller = callers.find(event.peer); caller != callers.end())
            return FromCaller(event, caller, packet.get());
        if (event.type == ENET_EVENT_TYPE_CONNECT)
            return Greet(event);
        return std::nullopt;
    }

    std::optional<Event> FromPeer(const ENetEvent& event, const ENetPacket* packet)
    {
        if (event.type == ENET_EVENT_TYPE_CONNECT)
            return Event{Event::Kind::Connected};
        if (packet)
            return Event{Event::Kind::Received, {packet->data, packet->data + packet->dataLength}};
        peer = nullptr;
        return Event{Event::Kind::Ended, {}, static_cast<EndReason>(event.data)};
    }

    std::optional<Event> FromCaller(const ENetEvent& event, Callers::iterator caller, const ENetPacket* packet)
    {
        const CallerId id = caller->second;
        if (packet)
            return Event{Event::Kind::CallerSaid, {packet->data, packet->data + packet->dataLength}, {}, id};
        callers.erase(caller);
        return Event{Event::Kind::CallerLeft, {}, static_cast<EndReason>(event.data), id};
    }

    std::optional<Event> Greet(const ENetEvent& event)
    {
        if (peer || event.data != version) {
            const EndReason reason = event.data != version ? EndReason::OtherVersion : EndReason::Full;
            enet_peer_disconnect(event.peer, static_cast<enet_uint32>(reason));
            return std::nullopt;
        }
        const CallerId id = ++lastCaller;
        callers.emplace(Quicken(event.peer), id);
        return Event{Event::Kind::Called, {}, {}, id, event.peer->address.host};
    }

    Host host;
    ENetPeer* peer = nullptr;  ///< Owned by the host.
    Callers callers;
    CallerId lastCaller = 0;
    std::map<const ENetPeer*, Unanswered> unanswered;
    std::uint32_t version;
    std::size_t maxPacketBytes;
};

}  // namespace

std::optional<NetAddress> NetAddress::Parse(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    const auto port = colon == std::string_view::npos ? DefaultPort : ParsePort(text.substr(colon + 1));
    const auto fitsName = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (host.empty() || !port || !std::ranges::all_of(host, fitsName))
        return std::nullopt;
    return NetAddress{std::string(host), *port};
}

std::optional<std::uint16_t> NetAddress::ParsePort(std::string_view text)
{
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, port).ptr == end && port != 0 ? std::optional(port) : std::nullopt;
}

std::unique_ptr<PeerLink> PeerLink::Listen(std::uint16_t port, std::uint32_t version, std::size_t maxPacketBytes)
{
    const ENetAddress address{ENET_HOST_ANY, port};
    Host host = MakeHost(&address, Places);
    return host ? std::make_unique<EnetLink>(std::move(host), version, maxPacketBytes) : nullptr;
}

std::unique_ptr<PeerLink> PeerLink::Connect(const NetAddress& address, std::uint32_t version,
                                            std::size_t maxPacketBytes)
{
    auto link = std::make_unique<EnetLink>(MakeHost(nullptr, 1), version, maxPacketBytes);
    link->pendingAddress = Resolve(address);
    return link;
}

}  // namespace cw
