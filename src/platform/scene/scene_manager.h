#pragma once

#include "platform/scene/event.h"
#include "platform/scene/service.h"

#include <optional>

namespace cw {

class GameObject;

/// Where scenes come from: the asset library.
class SceneSource : public Service<SceneSource> {
public:
    virtual ~SceneSource() = default;

    /// Nothing when there is no scene with that build index.
    virtual std::optional<std::string> SceneName(int buildIndex) const = 0;
    /// The scene's roots, complete but not yet awake. Throws a DataError for faulty content.
    virtual std::vector<std::unique_ptr<GameObject>> BuildScene(int buildIndex) = 0;
};

/// One scene is loaded at a time, known by its build index.
namespace SceneManager {

/// Loads the scene at the end of this frame; the last request wins. An unknown or faulty scene logs an error and
/// leaves the current one as it is.
void LoadScene(int buildIndex);
/// Loads it at once, between frames. Throws a DataError for an unknown or faulty scene.
void LoadSceneNow(int buildIndex);
bool SceneExists(int buildIndex);
/// -1 before the first load.
int ActiveSceneIndex();
std::string ActiveSceneName();
/// True while objects are being destroyed because their scene is left or the game quits, not because they were removed.
bool IsUnloading();
/// Raised with the build index after the new scene's Awake and OnEnable, before its Start.
Event<int>& SceneLoaded();

}  // namespace SceneManager
}  // namespace cw
