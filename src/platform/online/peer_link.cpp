#include "platform/online/peer_link.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <enet/enet.h>
#include <future>
#include <map>
#include <thread>
#include <vector>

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
            host->maximumWaitingData = std::max<std::size_t>(2 * maxPacketBytes, 32 << 10);
            // ENet ignores a machine's call beyond its limit, unseen; with room above ours the newest call always
            // gets through, and the machine's oldest silent place is taken back instead.
            host->duplicatePeers = PlacesPerMachine + 2;
        }
    }
    EnetLink(const EnetLink&) = delete;
    ~EnetLink() override
    {
        if (peer)
            enet_peer_disconnect_now(peer, 0);
        for (const auto& [place, caller] : callers)
            enet_peer_disconnect_now(place, static_cast<enet_uint32>(EndReason::Lost));
    }

    std::optional<Event> Poll() override
    {
        if (!host || (IsAddressKnown() && !Dial()))
            return Event{Event::Kind::Ended};
        TakeBackPlaces();
        // Bounded, so that a flood of strangers cannot hold the frame.
        ENetEvent event;
        for (std::size_t i = 0; pending.empty() && i < MaxEventsPerPoll && enet_host_service(host.get(), &event, 0) > 0;
             ++i)
            if (auto ours = Handle(event))
                pending.push_back(std::move(*ours));
        if (pending.empty())
            return std::nullopt;
        Event next = std::move(pending.front());
        pending.pop_front();
        return next;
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
        const auto chosen = Find(caller);
        if (chosen == callers.end() || peer)
            return;
        peer = chosen->first;
        callers.erase(chosen);
        while (!callers.empty())
            RefuseCaller(callers.begin()->second.id, EndReason::Full);
    }

    void Tell(CallerId caller, std::string_view packet) override
    {
        const auto told = Find(caller);
        if (told == callers.end())
            return;
        ENetPacket* outgoing = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
        if (outgoing && enet_peer_send(told->first, 0, outgoing) != 0)
            enet_packet_destroy(outgoing);
    }

    void RefuseCaller(CallerId caller, EndReason reason) override
    {
        const auto refused = Find(caller);
        if (refused == callers.end())
            return;
        // What was queued for it is dropped, and its goodbye is not an event of ours.
        enet_peer_disconnect(refused->first, static_cast<enet_uint32>(reason));
        callers.erase(refused);
    }

    std::uint16_t Port() const override { return host->address.port; }

private:
    struct Caller {
        CallerId id;
        std::chrono::steady_clock::time_point since;
        bool hasSpoken = false;
    };
    using Callers = std::map<ENetPeer*, Caller>;  ///< Their places are the host's.
    using Clock = std::chrono::steady_clock;

    /// A place that may be taken back, in the order in which it would be.
    struct Held {
        Clock::time_point since;
        ENetPeer* place;
        bool hasSpoken = false;

        auto operator<=>(const Held&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here.
    };
    using HeldPlaces = std::vector<Held>;  ///< Of one machine, oldest first.

    /// The place that a machine gives up when free places run short: its oldest silent one, or else its oldest.
    static HeldPlaces::const_iterator Victim(const HeldPlaces& places)
    {
        const auto silent = std::ranges::find(places, false, &Held::hasSpoken);
        return silent == places.end() ? places.begin() : silent;
    }

    /// When a place began to wait for an answer that may never come.
    struct Unanswered {
        enet_uint32 connectId;
        ENetPeerState state;
        Clock::time_point since;
    };

    Callers::iterator Find(CallerId caller)
    {
        return std::ranges::find(callers, caller, [](const auto& entry) { return entry.second.id; });
    }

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
    /// and each holds a place meanwhile. A machine that holds more than its share gives up its oldest: a guest holds
    /// one place, and its call is the newest. When free places run short, so does the machine that holds most; of
    /// machines that hold as many, one with a place that has not spoken gives up the oldest of those. Places that have
    /// spoken are soon let in or sent away, unless one is a guest that waits for its place, which may wait longer than
    /// any stranger's silent place lives.
    void TakeBackPlaces()
    {
        const auto now = Clock::now();
        std::size_t free = 0;
        std::map<enet_uint32, HeldPlaces> held;
        for (ENetPeer* place = host->peers; place < host->peers + host->peerCount; ++place) {
            const auto caller = callers.find(place);
            if (!AwaitsAnswer(place->state) || place == peer || caller != callers.end())
                unanswered.erase(place);
            if (place->state == ENET_PEER_STATE_DISCONNECTED) {
                ++free;
                continue;
            }
            if (place == peer)
                continue;
            if (caller != callers.end()) {
                held[place->address.host].push_back({caller->second.since, place, caller->second.hasSpoken});
                continue;
            }
            // Whatever else a place is doing, it is on its way to being free.
            if (!AwaitsAnswer(place->state))
                continue;
            const Unanswered seen{place->connectID, place->state, now};
            const auto [entry, isNew] = unanswered.try_emplace(place, seen);
            if (entry->second.connectId != seen.connectId || entry->second.state != seen.state)
                entry->second = seen;
            if (now - entry->second.since > UnansweredLimit) {
                TakeBack(place);
                ++free;
            } else {
                held[place->address.host].push_back({entry->second.since, place});
            }
        }
        for (auto& [machine, places] : held) {
            std::ranges::sort(places);
            for (; places.size() > PlacesPerMachine; ++free) {
                TakeBack(places.front().place);
                places.erase(places.begin());
            }
        }
        // Of machines that hold as many, one with a silent place comes first.
        const auto rank = [](const HeldPlaces& places) {
            return std::pair(places.size(), std::ranges::count(places, false, &Held::hasSpoken) > 0);
        };
        while (free < FreePlaces) {
            const auto most = std::ranges::max_element(held, [&](const auto& one, const auto& other) {
                const auto &a = one.second, &b = other.second;
                return rank(a) != rank(b) ? rank(a) < rank(b) : !a.empty() && Victim(a)->since > Victim(b)->since;
            });
            if (most == held.end() || most->second.empty())
                return;
            const auto victim = Victim(most->second);
            TakeBack(victim->place);
            most->second.erase(victim);
            ++free;
        }
    }

    /// At once, telling the other side if it listens: a place in the middle of its handshake would otherwise think
    /// itself connected for as long as ENet waits on silence.
    void TakeBack(ENetPeer* place)
    {
        unanswered.erase(place);
        EndReason reason = EndReason::NoCode;
        if (const auto caller = callers.find(place); caller != callers.end()) {
            reason = caller->second.hasSpoken ? EndReason::Busy : EndReason::NoCode;
            pending.push_back({Event::Kind::CallerLeft, {}, reason, caller->second.id});
            callers.erase(caller);
        }
        enet_peer_disconnect_now(place, static_cast<enet_uint32>(reason));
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
        const CallerId id = caller->second.id;
        if (packet) {
            caller->second.hasSpoken = true;
            return Event{Event::Kind::CallerSaid, {packet->data, packet->data + packet->dataLength}, {}, id};
        }
        callers.erase(caller);
        return Event{Event::Kind::CallerLeft, {}, static_cast<EndReason>(event.data), id};
    }

    std::optional<Event> Greet(const ENetEvent& event)
    {
        if (event.data != version) {
            enet_peer_disconnect(event.peer, static_cast<enet_uint32>(EndReason::OtherVersion));
            return std::nullopt;
        }
        const CallerId id = ++lastCaller;
        callers.emplace(Quicken(event.peer), Caller{id, Clock::now()});
        return Event{Event::Kind::Called, {}, {}, id, event.peer->address.host};
    }

    Host host;
    ENetPeer* peer = nullptr;  ///< Owned by the host.
    Callers callers;
    CallerId lastCaller = 0;
    std::map<const ENetPeer*, Unanswered> unanswered;
    std::deque<Event> pending;  ///< Callers taken back, to be told of in turn.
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
