/*
 * Forwards each call to World, or to SceneSource for the lookup of a name, so that service must be
 * installed; LoadScene merely stores the index, while LoadSceneNow does the whole load within the
 * call.
 */
#include "platform/scene/scene_manager.h"

#include "platform/scene/runtime/world.h"

namespace cw::SceneManager {

void LoadScene(int buildIndex)
{
    World::Get().requestedScene = buildIndex;
}

void LoadSceneNow(int buildIndex)
{
    World::Get().LoadScene(buildIndex);
}

bool SceneExists(int buildIndex)
{
    return SceneSource::Get().SceneName(buildIndex).has_value();
}

int ActiveSceneIndex()
{
    return World::Get().sceneIndex;
}

std::string ActiveSceneName()
{
    return World::Get().sceneName;
}

bool IsUnloading()
{
    return World::Get().unloading;
}

Event<int>& SceneLoaded()
{
    return World::Get().sceneLoaded;
}

}  // namespace cw::SceneManager
