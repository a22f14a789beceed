#pragma once

#include "platform/online/lobby_service.h"
#include "platform/scene/behaviour.h"

namespace cw {

class RemotePlayerAvatar;

/// What each member tells the other, as JSON.
struct LobbyPoseMessage {
    Vector3 position;
    Vector3 euler;
    ShareHandle shareHandle = 0;  ///< The host's latest save; always 0 from a guest.

    static void Describe(Schema<LobbyPoseMessage>& schema);
};

/// A level's part in the lobby: the two players see each other move, and the guest gets the host's save every twenty
/// seconds. Nothing else passes between them. Who is host is the lobby's to say, since that outlives the scene.
class LobbySession : public Behaviour {
public:
    static constexpr const char* PoseKey = "pose";
    /// Whether a level sets up the lobby that it owns.
    static constexpr bool AutoCreate = true;

    static void Describe(Schema<LobbySession>& schema);
    static LobbyService& CurrentLobby() { return LobbyService::Get(); }
    static void LeaveLobby() { CurrentLobby().Leave(); }

private:
    void Start() override;
    void OnSceneUnloading() override;
    static bool IsHost() { return CurrentLobby().IsOwner(); }
    static void Publish(LobbyPoseMessage message);
    Routine CreateLobbyRoutine();
    void SendLocalPose();
    void ApplyRemotePoses();
    void ResetShareFlag() { sharedThisWindow = false; }
    void UploadSave();
    Routine ShareSaveRoutine(std::string save);
    Routine ReceiveSaveRoutine();

    Ref<RemotePlayerAvatar> avatar;
    bool sharedThisWindow = false;
    ShareHandle shareHandle = 0;  ///< The host's last share, or the last one that a guest has seen.
    bool arrived = false;         ///< Whether a guest has been put beside its host in this scene.
    /// When a guest last took up a share of its host's in this scene, on the game's unscaled clock. The first share of
    /// a scene, which a host makes as the scene starts, is taken at once.
    std::optional<double> lastTake;
};

}  // namespace cw
