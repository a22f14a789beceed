/*
 * Runs a lobby of two over a PeerLink, as host or as guest. Poll drives it in the input phase: it
 * sends away late newcomers, passes the link's events to Handle, weighs the codes heard and gives
 * up on a silent host. On the host a caller moves from the newcomers to the one peer through Hear,
 * WeighCodes and Welcome; a guest turns from Joining to Guest on the Welcome packet. Send drops
 * everything until hasPeer is set, and what the player should know is queued for TakeNotice.
 */
#include "platform/online/lobby_service.h"

#include "platform/online/join_code.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace cw {
namespace {

using Kind = LobbyPacket::Kind;
using Entries = std::map<std::string, std::string>;

constexpr int MaxEventsPerFrame = 64;
constexpr std::size_t MaxEntries = 16;
constexpr std::size_t MaxNotices = 4;

void Store(LobbyPacket packet, Entries& entries)
{
    // A full map still takes new values for keys it has; only further keys are dropped, which
    // bounds what a peer can make this side keep.
    if (entries.size() < MaxEntries || entries.contains(packet.key))
        entries[packet.key] = std::move(packet.value);
}

std::string Read(const Entries& entries, const std::string& key)
{
    const auto entry = entries.find(key);
    return entry == entries.end() ? "" : entry->second;
}

}  // namespace

LobbyService::LobbyService() : polling(Phase::Input, [this] { Poll(); }) {}

std::optional<LobbyService::Notice> LobbyService::TakeNotice()
{
    if (notices.empty())
        return std::nullopt;
    const Notice oldest = notices.front();
    notices.pop_front();
    return oldest;
}

void LobbyService::Host(std::uint16_t port)
{
    Leave();
    const std::optional<std::string> newCode = JoinCode::Make();
    if (!newCode)
        return Notify(Notice::NoRandomness);
    // A guest sends no files, so the host takes packets of at most 2 + 32 + 1024 = 1058 bytes.
    // Join allows for MaxFileBytes instead, since file contents travel to the guest.
    link = PeerLink::Listen(port, LobbyPacket::ProtocolVersion, LobbyPacket::SizeWith(LobbyPacket::MaxTextBytes));
    if (!link)
        return Notify(Notice::PortInUse);
    // Set only once there is both a code and a link, so a failed attempt leaves the service Alone,
    // as Leave put it.
    role = Role::Host;
    code = *newCode;
}

void LobbyService::Join(const NetAddress& address, std::string_view givenCode)
{
    Leave();
    link = PeerLink::Connect(address, LobbyPacket::ProtocolVersion, LobbyPacket::SizeWith(LobbyPacket::MaxFileBytes));
    role = Role::Joining;
    calledAt = now();
    // Cut before tidying, so that the code fits the value of a packet; Decode on the host turns
    // away a longer one.
    code = JoinCode::Tidy(givenCode.substr(0, LobbyPacket::MaxTextBytes));
}

// The owner's lobby data, the shared file and the unread notices are kept, so data set while alone
// still reaches a guest of a later hosting.
void LobbyService::Leave()
{
    link.reset();
    role = Role::Alone;
    code.clear();
    newcomers.clear();
    waitingForPlace = false;
    wrongCodeNoticed.reset();
    ForgetPeer();
}

void LobbyService::SetLobbyData(const std::string& key, const std::string& value)
{
    if (!IsOwner())
        return;
    ownLobbyData[key] = value;
    // Without a peer this sends nothing, but the stored entry goes out in Welcome.
    Send(Kind::LobbyData, key, value);
}

std::string LobbyService::LobbyData(const std::string& key) const
{
    return Read(IsOwner() ? ownLobbyData : joinedLobbyData, key);
}

void LobbyService::SetMemberData(const std::string& key, const std::string& value)
{
    // No copy is kept here: while there is no peer the value is dropped, and one who joins later
    // does not get it.
    Send(Kind::MemberData, key, value);
}

std::string LobbyService::PeerData(const std::string& key) const
{
    return Read(peerData, key);
}

Request<ShareHandle> LobbyService::ShareFile(std::string contents)
{
    Request<ShareHandle> request;
    if (!IsOwner() || contents.size() > LobbyPacket::MaxFileBytes) {
        request.Finish(std::nullopt);
        return request;
    }
    sharedFile = std::move(contents);
    sharedFileSent = false;
    // Handles count up from 1, so 0 stays free to mean none. A request for an earlier handle is
    // answered with FileMissing.
    request.Finish(++sharedHandle);
    return request;
}

Request<std::string> LobbyService::Download(ShareHandle handle)
{
    // Asking again for the same handle returns the request already made, so a caller may repeat
    // the call each frame without sending anything twice.
    if (handle != 0 && handle == downloadHandle)
        return download;
    // Copies of a request share one state, so those who wait for the older download see it end.
    // The fresh request then keeps the new result away from them.
    download.Finish(std::nullopt);
    download = {};
    downloadHandle = role == Role::Guest ? handle : 0;
    if (downloadHandle == 0)
        download.Finish(std::nullopt);
    else
        Send(Kind::FileRequest, std::to_string(handle));
    return download;
}

void LobbyService::Poll()
{
    SendAwayLate();
    // The link is tested on each turn because an Ended event can make a guest leave, which
    // destroys it. The bound keeps a flood of packets from holding up the frame; the rest wait for
    // the next one.
    for (int i = 0; i < MaxEventsPerFrame && link; ++i) {
        std::optional<PeerLink::Event> event = link->Poll();
        if (!event)
            break;
        Handle(std::move(*event));
    }
    WeighCodes();
    GiveUpUnanswered();
}

void LobbyService::Handle(PeerLink::Event event)
{
    using enum PeerLink::Event::Kind;
    switch (event.kind) {
    case Connected:
        return OnConnected();
    case Ended:
        return OnEnded(event.reason);
    case Received:
        if (auto packet = LobbyPacket::Decode(event.packet))
            IsOwner() ? ReceiveAsHost(std::move(*packet)) : ReceiveAsGuest(std::move(*packet));
        return;
    case Called:
        newcomers.push_back({event.caller, now(), std::nullopt});
        return;
    case CallerSaid:
        return Hear(event.caller, event.packet);
    case CallerLeft:
        std::erase_if(newcomers, [&](const Newcomer& newcomer) { return newcomer.id == event.caller; });
        return;
    }
}

void LobbyService::OnConnected()
{
    // A guest may still be refused at this point, so it gives its code and waits for its welcome.
    if (role != Role::Host)
        link->Send(LobbyPacket{Kind::Code, {}, code}.Encode());
}

void LobbyService::OnEnded(PeerLink::EndReason reason)
{
    using enum PeerLink::EndReason;
    // A host goes on hosting without its guest. A newcomer already found right can take the place
    // in WeighCodes, later in the same Poll.
    if (role == Role::Host) {
        if (hasPeer)
            Notify(Notice::GuestLeft);
        ForgetPeer();
        return;
    }
    if (role == Role::Guest)
        Notify(Notice::HostLeft);
    else
        Notify(reason == Full           ? Notice::Full
               : reason == OtherVersion ? Notice::OtherVersion
               : reason == NoCode       ? Notice::NoCode
               : reason == WrongCode    ? Notice::WrongCode
               : reason == Closed       ? Notice::Closed
               : reason == Busy         ? Notice::Busy
                                        : Notice::Unreachable);
    Leave();
}

void LobbyService::Hear(PeerLink::CallerId caller, std::string_view bytes)
{
    const auto newcomer = std::ranges::find(newcomers, caller, &Newcomer::id);
    // Only the first word counts: a newcomer is let in or sent away on it.
    if (newcomer == newcomers.end() || newcomer->code)
        return;
    const std::optional<LobbyPacket> packet = LobbyPacket::Decode(bytes);
    if (!packet || packet->kind != Kind::Code || packet->value.empty())
        return Refuse(*newcomer, PeerLink::EndReason::NoCode);
    newcomer->code = packet->value;
    // The order is that of the codes, not of the calls: one who called first but gave its code
    // second is weighed second.
    newcomer->order = ++codesHeard;
}

void LobbyService::SendAwayLate()
{
    const auto time = now();
    // Collected first, because Refuse erases from the list being walked. One whose code is heard
    // but not yet weighed is never late, however long it has waited.
    std::vector<std::pair<PeerLink::CallerId, PeerLink::EndReason>> late;
    for (const Newcomer& newcomer : newcomers)
        if (!newcomer.code && time - newcomer.since > CodeWait)
            late.emplace_back(newcomer.id, PeerLink::EndReason::NoCode);
        else if (newcomer.isRight && hasPeer && time - newcomer.since > PlaceWait)
            late.emplace_back(newcomer.id, PeerLink::EndReason::Full);
    for (const auto& [id, reason] : late)
        Refuse(*std::ranges::find(newcomers, id, &Newcomer::id), reason);
}

void LobbyService::GiveUpUnanswered()
{
    // A stranger's program, or a broken game, could otherwise keep the guest calling for ever.
    if (role != Role::Joining || now() - calledAt <= AnswerWait)
        return;
    Notify(Notice::NoAnswer);
    Leave();
}

void LobbyService::WeighCodes()
{
    const auto time = now();
    const auto isUnweighed = [](const Newcomer& newcomer) { return newcomer.code && !newcomer.isRight; };
    // In the order in which they came, so that strangers who call again and again never get ahead of a guest.
    const auto arrival = [&](const Newcomer& newcomer) {
        // The others rank last, so the minimum is an unweighed newcomer whenever there is one; if
        // not, the check in the loop ends it.
        return isUnweighed(newcomer) ? newcomer.order : std::numeric_limits<std::uint64_t>::max();
    };
    // The time stays fixed during the loop, so one call weighs at most 50 codes. After 50 tries
    // from a full bucket the refill is 100 ms away and MayWeigh says no; 16 ms later eight more
    // are allowed.
    while (tries.MayWeigh(time)) {
        const auto next = std::ranges::min_element(newcomers, std::less{}, arrival);
        if (next == newcomers.end() || !isUnweighed(*next))
            break;
        tries.Spend(time);
        if (!JoinCode::Matches(*next->code, code)) {
            // This erases the newcomer and leaves the iterator invalid, so the loop must search
            // afresh.
            Refuse(*next, PeerLink::EndReason::WrongCode);
            NoteWrongCode(time);
            continue;
        }
        next->isRight = true;
        // The wait starts anew here, so that PlaceWait does not count the time spent before the
        // code was weighed.
        next->since = time;
        if (hasPeer)
            link->Tell(next->id, LobbyPacket{Kind::Waiting}.Encode());
    }
    // The list is in order of calling, so among several with the right code the earliest caller
    // gets the place.
    const auto right = std::ranges::find(newcomers, true, &Newcomer::isRight);
    if (!hasPeer && right != newcomers.end())
        Welcome(right->id);
}

void LobbyService::Welcome(PeerLink::CallerId guest)
{
    link->Admit(guest);
    newcomers.clear();
    // Must come before the sends, which need a peer. The Welcome packet goes first because a guest
    // that is still joining ignores lobby data.
    hasPeer = true;
    Send(Kind::Welcome);
    for (const auto& [key, value] : ownLobbyData)
        Send(Kind::LobbyData, key, value);
    Notify(Notice::GuestJoined);
}

void LobbyService::Refuse(const Newcomer& newcomer, PeerLink::EndReason reason)
{
    // Copied because the newcomer is itself an element of the list, and erasing moves others into
    // its place while the id is still being compared.
    const PeerLink::CallerId id = newcomer.id;
    link->RefuseCaller(id, reason);
    std::erase_if(newcomers, [&](const Newcomer& other) { return other.id == id; });
}

void LobbyService::ReceiveAsHost(LobbyPacket packet)
{
    if (!hasPeer)
        return;
    if (packet.kind == Kind::MemberData)
        return Store(std::move(packet), peerData);
    if (packet.kind != Kind::FileRequest)
        return;
    // The flag is touched only when the handle is right, so a wrong request does not use up the
    // one sending. A second right one gets FileMissing; a new file or the loss of the peer clears
    // the flag.
    if (sharedHandle != 0 && packet.key == std::to_string(sharedHandle) && !std::exchange(sharedFileSent, true))
        Send(Kind::FileContents, packet.key, sharedFile);
    else
        Send(Kind::FileMissing, packet.key);
}

void LobbyService::ReceiveAsGuest(LobbyPacket packet)
{
    // A late reply to a superseded download carries the older handle as its key and so is ignored.
    const bool answersDownload = !download.IsDone() && packet.key == std::to_string(downloadHandle);
    if (role == Role::Joining) {
        if (packet.kind == Kind::Waiting && !std::exchange(waitingForPlace, true))
            Notify(Notice::WaitingForPlace);
        if (packet.kind != Kind::Welcome)
            return;
        role = Role::Guest;
        waitingForPlace = false;
        hasPeer = true;
        Notify(Notice::Joined);
    } else if (packet.kind == Kind::LobbyData) {
        Store(std::move(packet), joinedLobbyData);
    } else if (packet.kind == Kind::MemberData) {
        Store(std::move(packet), peerData);
    } else if (packet.kind == Kind::FileContents && answersDownload) {
        download.Finish(std::move(packet.value));
    } else if (packet.kind == Kind::FileMissing && answersDownload) {
        download.Finish(std::nullopt);
    }
}

void LobbyService::Send(Kind kind, std::string key, std::string value)
{
    if (hasPeer)
        link->Send(LobbyPacket{kind, std::move(key), std::move(value)}.Encode());
}

void LobbyService::ForgetPeer()
{
    hasPeer = false;
    joinedLobbyData.clear();
    peerData.clear();
    sharedFileSent = false;
    downloadHandle = 0;
    // Whoever still waits for a download learns that it failed, as no reply can come any more.
    download.Finish(std::nullopt);
}

void LobbyService::NoteWrongCode(CodeTries::Clock::time_point time)
{
    // Wrong codes at 0, 4 and 10 seconds give notices at 0 and 10: the one passed over does not
    // prolong the gap. Leave clears the time, so the first wrong code of a new hosting is told at
    // once.
    if (wrongCodeNoticed && time - *wrongCodeNoticed < WrongCodeNoticeGap)
        return;
    wrongCodeNoticed = time;
    Notify(Notice::WrongCodeTried);
}

void LobbyService::Notify(Notice notice)
{
    // With four unread, a fifth pushes out the oldest, so the player hears the latest news.
    notices.push_back(notice);
    if (notices.size() > MaxNotices)
        notices.pop_front();
}

}  // namespace cw
