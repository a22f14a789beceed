#include "platform/online/strangers.h"

#include "platform/online/lobby_packet.h"

#include <enet/enet.h>
#include <stdexcept>

namespace cw {

struct Strangers::Connection {
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
    ENetPeer* peer = nullptr;
    bool connected = false, ended = false;
};

Strangers::Strangers(Way way, const std::string& address, std::uint16_t port, int connections, int calls)
    : way(way), address(address), port(port), connections(connections), calls(calls)
{
    if (enet_initialize() != 0)
        throw std::runtime_error("The transport would not start");
}

Strangers::~Strangers() = default;

void Strangers::Poll()
{
    for (const auto& connection : open)
        if (way != Way::HalfOpen)
            Answer(*connection);
    std::erase_if(open, [](const auto& connection) { return connection->ended; });
    if (way == Way::Forged) {
        for (int i = 0; i < connections && callsMade < calls; ++i)
            Call();
        open.clear();
        return;
    }
    if (way == Way::HalfOpen && callsMade < calls) {
        // The oldest socket closes, but the host does not know: its half of the handshake waits on.
        if (std::ssize(open) == connections)
            open.erase(open.begin());
        Call();
    }
    while (way != Way::HalfOpen && std::ssize(open) < connections && callsMade < calls)
        Call();
}

int Strangers::Held() const
{
    return static_cast<int>(std::ranges::count(open, true, &Connection::connected));
}

int Strangers::Refused(PeerLink::EndReason reason) const
{
    const auto found = refusals.find(reason);
    return found == refusals.end() ? 0 : found->second;
}

void Strangers::Call()
{
    ++callsMade;
    auto connection = std::make_unique<Connection>();
    ENetAddress own{}, host{};
    enet_address_set_host_ip(&own, address.c_str());
    // The address is in the network's order of bytes.
    if (way == Way::Forged)
        own.host = ENET_HOST_TO_NET_32(ENET_NET_TO_HOST_32(own.host) + static_cast<std::uint32_t>(callsMade));
    enet_address_set_host_ip(&host, "127.0.0.1");
    host.port = port;
    connection->host.reset(enet_host_create(&own, 1, 1, 0, 0));
    if (!connection->host)
        throw std::runtime_error("No socket on " + address);
    connection->peer = enet_host_connect(connection->host.get(), &host, 1, LobbyPacket::ProtocolVersion);
    enet_host_flush(connection->host.get());
    open.push_back(std::move(connection));
}

void Strangers::Answer(Connection& connection)
{
    ENetEvent event;
    while (!connection.ended && enet_host_service(connection.host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connection.connected = true;
            if (way == Way::WrongCodes) {
                // No code has an O, which reads like a zero.
                const std::string packet =
                    LobbyPacket{LobbyPacket::Kind::Code, {}, "WRONG" + std::to_string(callsMade)}.Encode();
                enet_peer_send(event.peer, 0,
                               enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
            }
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            ++heard;
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            ++refusals[static_cast<PeerLink::EndReason>(event.data)];
            connection.ended = true;
        }
    }
}

}  // namespace cw
