#pragma once

#include "platform/online/code_tries.h"
#include "platform/online/lobby_packet.h"
#include "platform/online/peer_link.h"
#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>

namespace cw {

/// The answer to something that takes a while. Poll it each frame.
template <class T>
class Request {
public:
    bool IsDone() const { return state->done; }
    /// Nothing while it is under way, and when it failed.
    const std::optional<T>& Result() const { return state->result; }
    void Finish(std::optional<T> result) { *state = {true, std::move(result)}; }

private:
    struct State {
        bool done = false;
        std::optional<T> result;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// Names one sharing of a file. 0 is none.
using ShareHandle = std::uint64_t;

/// A lobby of at most two, which outlives scenes. Its owner sets the lobby's data and can share one file; each member
/// sets data of its own. No socket is opened before Host or Join. A guest is let in only with the host's join code, and
/// hears nothing before. What comes from the peer is bounded in size here; making sense of it is the caller's job.
///
/// Newcomers wait side by side until each gives a code, and the first with the right one is let in. Codes are weighed
/// in the order in which they came, at a pace that no crowd can outrun for long and that keeps guessing hopeless (see
/// CodeTries), so wrong codes never close the lobby nor keep the guest waiting. One with the right code while a guest
/// is in waits a while for that place, since it may be the guest itself coming back before its old connection is
/// known to be lost. A guest gives up on a host that neither lets it in nor sends it away within AnswerWait.
class LobbyService : public Service<LobbyService> {
public:
    enum class Role { Alone, Host, Joining, Guest };
    /// What the player should be told.
    enum class Notice {
        PortInUse,
        NoRandomness,
        Unreachable,
        Full,
        OtherVersion,
        NoCode,
        WrongCode,
        Closed,
        Joined,
        HostLeft,
        GuestJoined,
        GuestLeft,
        WrongCodeTried,
        WaitingForPlace,
        Busy,
        NoAnswer
    };
    /// How long a newcomer has to give its code.
    static constexpr std::chrono::seconds CodeWait{10};
    /// How long one with the right code waits for a guest's place: longer than a lost connection takes to be known.
    static constexpr std::chrono::seconds PlaceWait{15};
    /// How long a guest waits to be let in or sent away, from its call: longer than a host that may be reached takes to
    /// answer, to weigh its code and to free a place for it. What never answers so is not a host to wait for.
    static constexpr std::chrono::seconds AnswerWait{30};
    /// The host is told of wrong codes once in this while at most, however many come.
    static constexpr std::chrono::seconds WrongCodeNoticeGap{10};
    /// What the service measures its waits and limits by.
    using Clock = std::function<CodeTries::Clock::time_point()>;

    LobbyService();

    /// The steady clock unless a test drives another. Set it before hosting.
    void SetClock(Clock clock) { now = std::move(clock); }
    Role CurrentRole() const { return role; }
    bool IsOwner() const { return role == Role::Alone || role == Role::Host; }
    int MemberCount() const { return hasPeer ? 2 : 1; }
    /// The port it listens on; 0 unless hosting.
    std::uint16_t Port() const { return role == Role::Host ? link->Port() : 0; }
    /// What a guest must give; empty unless hosting.
    const std::string& Code() const { return code; }
    /// Whether a guest has given the right code and waits for the place of the host's present guest.
    bool IsWaitingForPlace() const { return role == Role::Joining && waitingForPlace; }
    static std::string PersonaName() { return "Player"; }
    std::optional<Notice> TakeNotice();

    /// These two leave the present lobby first. Port 0 picks a free one. Each hosting has a new code.
    void Host(std::uint16_t port);
    void Join(const NetAddress& address, std::string_view code);
    void Leave();

    /// Only the owner can set it. Absent entries read as empty, here and below.
    void SetLobbyData(const std::string& key, const std::string& value);
    std::string LobbyData(const std::string& key) const;
    void SetMemberData(const std::string& key, const std::string& value);
    std::string PeerData(const std::string& key) const;

    /// Takes the place of the file shared before. It fails for a guest, and for a file that is too large.
    Request<ShareHandle> ShareFile(std::string contents);
    /// It fails for the owner, for a handle that is not the latest, and when a later download supersedes it.
    Request<std::string> Download(ShareHandle handle);

private:
    using Entries = std::map<std::string, std::string>;

    void Poll();
    /// Someone who has called the host and not yet been let in or sent away.
    struct Newcomer {
        PeerLink::CallerId id;
        CodeTries::Clock::time_point since;  ///< When it called; for one found right, when it began to wait.
        std::optional<std::string> code;
        std::uint64_t order = 0;  ///< Of its code among all that came.
        bool isRight = false;
    };

    void Handle(PeerLink::Event event);
    void OnConnected();
    void OnEnded(PeerLink::EndReason reason);
    void ReceiveAsHost(LobbyPacket packet);
    void Hear(PeerLink::CallerId caller, std::string_view packet);
    void SendAwayLate();
    void GiveUpUnanswered();
    void WeighCodes();
    void Welcome(PeerLink::CallerId guest);
    void Refuse(const Newcomer& newcomer, PeerLink::EndReason reason);
    void ReceiveAsGuest(LobbyPacket packet);
    void Send(LobbyPacket::Kind kind, std::string key = {}, std::string value = {});
    void ForgetPeer();
    void Notify(Notice notice);
    void NoteWrongCode(CodeTries::Clock::time_point time);

    Role role = Role::Alone;
    std::unique_ptr<PeerLink> link;
    bool hasPeer = false;
    std::string code;                 ///< The host's, or the one a guest gives.
    std::vector<Newcomer> newcomers;  ///< In order of arrival, as many as the link has places.
    CodeTries tries;
    std::uint64_t codesHeard = 0;
    std::optional<CodeTries::Clock::time_point> wrongCodeNoticed;
    bool waitingForPlace = false;
    CodeTries::Clock::time_point calledAt;  ///< When a guest called.
    Clock now = [] { return CodeTries::Clock::now(); };
    std::deque<Notice> notices;
    Entries ownLobbyData, joinedLobbyData, peerData;

    ShareHandle sharedHandle = 0;
    std::string sharedFile;
    bool sharedFileSent = false;  ///< A guest gets each file once, so that it cannot make the host send without end.
    ShareHandle downloadHandle = 0;
    Request<std::string> download;

    LoopSystem polling;
};

}  // namespace cw
