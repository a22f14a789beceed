#include "core/lobby/lobby_connection.h"

#include "core/save/save_system.h"
#include "core/scene_flow/level_progress.h"
#include "core/ui/panel_manager.h"
#include "economy/progression/progression_registry.h"
#include "platform/online/join_code.h"
#include "platform/online/lobby_service.h"
#include "platform/scene/run_static.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "player/camera/orbit_follow_camera.h"

#include <charconv>
#include <limits>

namespace cw {
namespace {

using Role = LobbyService::Role;
using Notice = LobbyService::Notice;

constexpr float NoticeSeconds = 7;

/// It outlives scenes, as the lobby does.
struct Visit {
    std::string followedLevel;  ///< The host's level when the guest last went after it.
    std::string notice;
    float noticeRemaining = 0;
    bool hostHasGone = false;  ///< Its notice stays until the guest leaves the host's yard, which no longer moves.
};

RunStatic<Visit> visit;

void Tell(std::string notice)
{
    Log::Info("{}", notice);
    visit->notice = std::move(notice);
    visit->noticeRemaining = NoticeSeconds;
}

bool IsVisiting()
{
    return SaveSystem::Slot() == SaveSlot::Guest;
}

/// Money, items and hints are preferences, and the host's machines feed them. Were they kept, a guest would lose
/// whatever it built, and a host could rob it or make it rich. Only the settings come home.
void BeginVisit(const std::vector<int>& levels)
{
    SaveSystem::SelectSlot(SaveSlot::Guest);
    // A visit that ended in a quit or a crash has left its host's world behind.
    SaveSystem::DeleteSave();
    PlayerPrefs::BeginScratch({"settings.", "binding.", std::string(OrbitFollowCamera::SensitivityKey)});
    // The guest's own first steps, such as a mallet still on the stump, have no place in the host's yard: there it
    // has come all the way, which each level holds to its last step.
    for (const int level : levels)
        PlayerPrefs::SetInt(ProgressionRegistry::StepKey(level), std::numeric_limits<int>::max());
}

void EndVisit()
{
    visit->hostHasGone = false;
    SaveSystem::DeleteSave();
    SaveSystem::SelectSlot(SaveSlot::Own);
    PlayerPrefs::EndScratch();
    // It outlives scenes, and remembers the host's level.
    if (const Ref<LevelProgress> progress = LevelProgress::Instance())
        progress->Reload();
}

const char* Wording(Notice notice)
{
    switch (notice) {
    case Notice::PortInUse:
        return "Could not host: that port is in use.";
    case Notice::NoRandomness:
        return "Could not host: the system gave no random numbers for a join code.";
    case Notice::Unreachable:
        return "Could not reach the host. Check the address and the port.";
    case Notice::Full:
        return "That game already has two players.";
    case Notice::OtherVersion:
        return "The host runs another version of the game.";
    case Notice::NoCode:
        return "Refused: the host asks for its join code, which it sees while it hosts.";
    case Notice::WrongCode:
        return "Refused: that is not the host's join code. Check it and try again.";
    case Notice::Closed:
        return "Refused: too many wrong codes were tried. The host must host again for a new code.";
    case Notice::Joined:
        return "You are visiting. F1 takes you home.";
    case Notice::HostLeft:
        return "The host has gone. F1 takes you back to your own game.";
    case Notice::GuestJoined:
        return "A guest has arrived.";
    case Notice::GuestLeft:
        return "Your guest has left.";
    case Notice::WrongCodeTried:
        return "Someone tried to join with a wrong code.";
    case Notice::Busy:
        return "The host had too many callers at once. Try again in a moment.";
    case Notice::NoAnswer:
        return "The game at that address never let you in. Check the address, and that the host is hosting.";
    case Notice::WaitingForPlace:
        return "That game already has two players. If one was you before a drop, you get in by yourself as soon as "
               "the host lets that place go.";
    }
    return "";
}

std::string Status(const LobbyService& lobby)
{
    switch (lobby.CurrentRole()) {
    case Role::Host:
        return Format("Hosting on port {}{}. Join code: {}\nPress Continue to play.", lobby.Port(),
                      lobby.MemberCount() > 1 ? " with a guest" : "", JoinCode::Grouped(lobby.Code()));
    case Role::Joining:
        return lobby.IsWaitingForPlace() ? "Waiting for the host's second place..." : "Calling the host...";
    case Role::Guest:
        return "Connected. Waiting for the host to start playing.";
    default:
        return "You are playing alone.";
    }
}

}  // namespace

void LobbyConnection::Describe(Schema<LobbyConnection>& schema)
{
    schema.Field("levels", &LobbyConnection::levels);
    schema.Field("noticePanel", &LobbyConnection::noticePanel);
    schema.Field("noticeText", &LobbyConnection::noticeText);
    schema.Field("codeText", &LobbyConnection::codeText);
    schema.Field("portField", &LobbyConnection::portField);
    schema.Field("addressField", &LobbyConnection::addressField);
    schema.Field("codeField", &LobbyConnection::codeField);
    schema.Field("statusText", &LobbyConnection::statusText);
    schema.Field("panel", &LobbyConnection::panel);
    schema.Action("Host", &LobbyConnection::Host);
    schema.Action("Join", &LobbyConnection::Join);
    schema.ExecutionOrder(-1000);
}

void LobbyConnection::Host()
{
    const std::string& typed = portField->GetText();
    if (const auto port = typed.empty() ? NetAddress::DefaultPort : NetAddress::ParsePort(typed))
        LobbyService::Get().Host(*port);
    else
        Tell("A port is a number from 1 to 65535.");
}

void LobbyConnection::Join()
{
    if (const auto address = NetAddress::Parse(addressField->GetText()))
        LobbyService::Get().Join(*address, codeField->GetText());
    else
        Tell("Type the host's address, such as 192.168.1.20 or 192.168.1.20:24680.");
}

void LobbyConnection::Awake()
{
    LobbyService& lobby = LobbyService::Get();
    const bool inLevel = IsLevel(SceneManager::ActiveSceneIndex());
    if (IsVisiting() && !inLevel)
        lobby.Leave();
    if (const bool isGuest = inLevel && lobby.CurrentRole() == Role::Guest; isGuest != IsVisiting())
        isGuest ? BeginVisit(levels) : EndVisit();
    lobby.SetLobbyData(LevelKey, std::to_string(SceneManager::ActiveSceneIndex()));
}

void LobbyConnection::Start()
{
    // So that a game that hosts or joins from the command line shows its code, or how the call goes, at once.
    if (panel && LobbyService::Get().CurrentRole() != Role::Alone)
        PanelManager::Instance()->Open(panel);
}

void LobbyConnection::Update()
{
    FollowHost();
    ShowNotices();
    const LobbyService& lobby = LobbyService::Get();
    if (statusText)
        statusText->text = Status(lobby);
    const bool showsCode = lobby.CurrentRole() == Role::Host && IsLevel(SceneManager::ActiveSceneIndex());
    SetActive(codeText, showsCode);
    if (codeText && showsCode)
        codeText->text = Format("Join code {}", JoinCode::Grouped(lobby.Code()));
}

void LobbyConnection::FollowHost()
{
    const LobbyService& lobby = LobbyService::Get();
    const std::string level = lobby.CurrentRole() == Role::Guest ? lobby.LobbyData(LevelKey) : "";
    if (std::exchange(visit->followedLevel, level) == level)
        return;
    int buildIndex = -1;
    std::from_chars(level.data(), level.data() + level.size(), buildIndex);
    if (IsLevel(buildIndex))
        SceneManager::LoadScene(buildIndex);
}

void LobbyConnection::OnApplicationQuit()
{
    // The host's world is no more use once the visit is over, and the guest's own is never written meanwhile.
    if (IsVisiting()) {
        SaveSystem::DeleteSave();
        SaveSystem::Seal();
    }
}

void LobbyConnection::ShowNotices()
{
    while (const std::optional<Notice> notice = LobbyService::Get().TakeNotice()) {
        Tell(Wording(*notice));
        visit->hostHasGone = *notice == Notice::HostLeft && IsVisiting();
    }
    visit->noticeRemaining -= Time::UnscaledDeltaTime();
    if (visit->hostHasGone)
        visit->noticeRemaining = std::max(visit->noticeRemaining, 0.5f);
    SetActive(noticePanel, visit->noticeRemaining > 0);
    if (noticeText)
        noticeText->text = visit->notice;
}

}  // namespace cw
