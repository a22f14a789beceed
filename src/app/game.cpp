#include "app/game.h"

#include "app/register_types.h"
#include "platform/assets/asset_library.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_system.h"
#include "platform/rendering/graphics.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_system.h"

namespace cw {

std::unique_ptr<Application> StartGame(const GameOptions& options)
{
    auto application = std::make_unique<Application>(options.dataFolder, options.seed);
    RegisterAllTypes();
    application->Install<Storage>(options.files, options.dataFolder);
    application->Install<AssetLibrary>(options.content);
    application->Install<Graphics>(options.headless ? GraphicsBackEnd::Headless : GraphicsBackEnd::OpenGl);
    application->Install<InputSystem>(options.headless ? std::make_unique<InputDevice>() : MakeWindowInputDevice());
    application->Install<AudioSystem>(options.headless || options.silent ? std::make_unique<AudioDevice>()
                                                                         : OpenSpeakers());
    application->Install<UiSystem>();

    if (options.scene)
        SceneManager::LoadSceneNow(*options.scene);
    return application;
}

}  // namespace cw
