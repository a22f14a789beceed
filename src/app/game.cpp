#include "app/game.h"

#include "app/register_types.h"
#include "platform/assets/asset_library.h"

namespace cw {

std::unique_ptr<Application> StartGame(const GameOptions& options)
{
    auto application = std::make_unique<Application>(options.dataFolder, options.seed);
    RegisterAllTypes();
    application->Install<AssetLibrary>(options.content);

    if (options.scene)
        SceneManager::LoadSceneNow(*options.scene);
    return application;
}

}  // namespace cw
