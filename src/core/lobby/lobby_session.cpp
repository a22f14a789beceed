#include "core/lobby/lobby_session.h"

#include "core/lobby/remote_player_avatar.h"
#include "core/save/save_system.h"
#include "platform/assets/json.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/storage.h"

namespace cw {
namespace {

constexpr float ShareInterval = 20;
/// A host shares its save once in ShareInterval, and at once in each scene. One that shares more often would have its
/// guest restore a yard frame after frame, or never finish fetching one before the next supersedes it, so in a scene a
/// guest takes a new share once in this while at most. It keeps up with the host all the same: the host's pose always
/// names its latest share.
constexpr double TakeGap = ShareInterval / 2;

std::optional<LobbyPoseMessage> ParsePose(const std::string& text)
{
    try {
        return text.starts_with('{') ? std::optional(Json::FromJson<LobbyPoseMessage>(text)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

void LobbyPoseMessage::Describe(Schema<LobbyPoseMessage>& schema)
{
    schema.Field("position", &LobbyPoseMessage::position);
    schema.Field("euler", &LobbyPoseMessage::euler);
    schema.Field("shareHandle", &LobbyPoseMessage::shareHandle);
}

void LobbySession::Describe(Schema<LobbySession>& schema)
{
    schema.Action("LeaveLobby", &LobbySession::LeaveLobby);
}

void LobbySession::Start()
{
    avatar = FindObjectOfType<RemotePlayerAvatar>();
    constexpr float tick = RemotePlayerAvatar::SendInterval;
    InvokeRepeating(&LobbySession::SendLocalPose, tick, tick);
    InvokeRepeating(&LobbySession::ApplyRemotePoses, tick, tick);
    InvokeRepeating(&LobbySession::ResetShareFlag, ShareInterval, ShareInterval);
    if (AutoCreate)
        StartRoutine(CreateLobbyRoutine());
}

void LobbySession::OnSceneUnloading()
{
    // Or the other player would see this one standing where it left.
    Publish({RemotePlayerAvatar::ParkingPosition});
}

void LobbySession::Publish(LobbyPoseMessage message)
{
    CurrentLobby().SetMemberData(PoseKey, Json::ToJson(message));
}

Routine LobbySession::CreateLobbyRoutine()
{
    // A lobby of one always exists. A guest's stays unused until it is alone again.
    while (!IsHost())
        co_await NextFrame{};
    CurrentLobby().SetLobbyData("name", LobbyService::PersonaName() + "'s yard");
    CurrentLobby().SetLobbyData("game", "Critterworks");
}

void LobbySession::SendLocalPose()
{
    if (CurrentLobby().MemberCount() < 2 || !avatar)
        return;
    if (IsHost() && !sharedThisWindow)
        UploadSave();
    if (IsHost() || avatar->guestVisible)
        Publish({avatar->localPosition, avatar->localEuler, IsHost() ? shareHandle : 0});
    else
        Publish({RemotePlayerAvatar::ParkingPosition});
}

void LobbySession::ApplyRemotePoses()
{
    if (!avatar)
        return;
    if (CurrentLobby().MemberCount() < 2)
        return avatar->Park();
    const std::optional<LobbyPoseMessage> message = ParsePose(CurrentLobby().PeerData(PoseKey));
    if (!message)
        return;
    avatar->AddSnapshot(message->position, message->euler);
    // Both start a level at its spawn point, so a guest would arrive inside a host that has not moved from it.
    if (!IsHost() && !arrived)
        arrived = avatar->ArriveBeside(message->position, message->euler);
    if (IsHost() || message->shareHandle == 0 || message->shareHandle == shareHandle ||
        (lastTake && Time::PreciseUnscaledNow() - *lastTake < TakeGap))
        return;
    lastTake = Time::PreciseUnscaledNow();
    shareHandle = message->shareHandle;
    StartRoutine(ReceiveSaveRoutine());
}

void LobbySession::UploadSave()
{
    // The file on the disk may be minutes old, and the guest would keep the host's day where it was then.
    SaveSystem::SaveAll();
    Storage::Get().Flush();
    std::string save;
    if (Storage::Get().Files().Read(SaveSystem::MainPath(), save))
        return;
    sharedThisWindow = true;
    StartRoutine(ShareSaveRoutine(std::move(save)));
}

Routine LobbySession::ShareSaveRoutine(std::string save)
{
    co_await NextFrame{};
    const Request<ShareHandle> share = CurrentLobby().ShareFile(std::move(save));
    while (!share.IsDone())
        co_await NextFrame{};
    shareHandle = share.Result().value_or(0);
}

Routine LobbySession::ReceiveSaveRoutine()
{
    const Request<std::string> download = CurrentLobby().Download(shareHandle);
    while (!download.IsDone())
        co_await NextFrame{};
    if (download.Result() && SaveSystem::ReplaceGuestSave(*download.Result()))
        SaveSystem::LoadScene(SceneManager::ActiveSceneIndex(), true);
}

}  // namespace cw
