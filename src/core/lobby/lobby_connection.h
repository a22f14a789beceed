#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class InputField;
class Text;

/// Hosting and joining, for the menu and every level. It tells the player how that goes, leads a guest into the
/// host's level, and begins or ends a visit as each scene wakes: a guest's own save and progress stay as they were.
class LobbyConnection : public Behaviour {
public:
    /// The lobby's entry that holds the build index of the host's scene.
    static constexpr const char* LevelKey = "level";

    std::vector<int> levels;  ///< The scenes that can be visited. A guest who goes to any other has left.
    Ref<GameObject> noticePanel;
    Ref<Text> noticeText;
    Ref<Text> codeText;         ///< Shows a host its join code in a level.
    Ref<InputField> portField;  ///< These four are the menu's.
    Ref<InputField> addressField;
    Ref<InputField> codeField;
    Ref<Text> statusText;
    Ref<GameObject> panel;  ///< The menu's Two players panel, opened when the menu wakes while the lobby is in use.

    static void Describe(Schema<LobbyConnection>& schema);

    void Host();
    void Join();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    bool IsLevel(int buildIndex) const { return std::ranges::count(levels, buildIndex) > 0; }
    void FollowHost();
    void ShowNotices();
};

}  // namespace cw
