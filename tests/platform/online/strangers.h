#pragma once

#include "platform/online/peer_link.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cw {

/// Callers who misbehave towards a host on this machine, all from one address of the loopback network (127.0.0.2 and
/// so on, or 127.0.0.1, where the guest is), unless they forge theirs. They speak the transport's protocol directly,
/// since the game's own link never misbehaves so. They hold a few connections at once and make a bounded number of
/// calls in all; nothing of theirs outlives them.
class Strangers {
public:
    enum class Way {
        WrongCodes,  ///< Call, give a code that cannot be right, and call again when sent away.
        Silent,      ///< Call, say nothing, and call again when sent away.
        HalfOpen,    ///< Begin a handshake and never answer, one more at each poll.
        Forged,      ///< Begin handshakes from the addresses after this one, one each, `connections` at each poll, and
                     ///< close each socket at once, as if its address were forged.
    };

    Strangers(Way way, const std::string& address, std::uint16_t port, int connections, int calls);
    Strangers(const Strangers&) = delete;
    ~Strangers();

    /// Answers what came and makes the calls that are due. Call it often.
    void Poll();
    int CallsMade() const { return callsMade; }
    bool HasCalledEnough() const { return callsMade == calls; }
    /// Connections that the host took and has not ended.
    int Held() const;
    /// How often the host sent them away, by its reason.
    int Refused(PeerLink::EndReason reason) const;
    /// Packets that came from the host, which should have told them nothing.
    int Heard() const { return heard; }

private:
    struct Connection;

    void Call();
    void Answer(Connection& connection);

    Way way;
    std::string address;
    std::uint16_t port;
    int connections, calls;
    int callsMade = 0, heard = 0;
    std::vector<std::unique_ptr<Connection>> open;
    std::map<PeerLink::EndReason, int> refusals;
};

}  // namespace cw
