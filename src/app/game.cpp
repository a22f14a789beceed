/*
 * Finds the shipped content and puts the engine together around it. StartGame creates the
 * application, registers the classes, installs the systems, hosts or joins an online session if
 * asked, and loads the first scene last, when the systems it may use are in place. The headless
 * and silent options choose other devices within the same sequence.
 */
#include "app/game.h"

#include "app/register_types.h"
#include "core/save/save_system.h"
#include "lattice/gpu/lattice_gpu_scheduler.h"
#include "lattice/showcase/showcase_meshes.h"
#include "platform/assets/asset_library.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_system.h"
#include "platform/navigation/install_navigation.h"
#include "platform/online/achievement_service.h"
#include "platform/online/lobby_service.h"
#include "platform/physics/install_physics.h"
#include "platform/rendering/graphics.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_system.h"

namespace cw {

std::filesystem::path FindContentFolder()
{
    // The root is not tried: it has no relative path, and being its own parent it would keep the
    // loop from ending. From /games/cw/build/bin the search goes through that folder,
    // /games/cw/build, /games/cw and /games.
    for (auto folder = ExecutableFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        // Asking for the file inside passes over an unrelated folder that happens to be called
        // content.
        if (std::filesystem::exists(folder / "content" / "layers.yaml"))
            return folder / "content";
    }
    throw std::runtime_error("The game's content folder was not found beside the program or above it.");
}

std::unique_ptr<Application> StartGame(const GameOptions& options)
{
    auto application = std::make_unique<Application>(options.dataFolder, options.seed);
    RegisterAllTypes();
    application->Install<Storage>(options.files, options.dataFolder, SaveSystem::FileFormat());
    application->Install<AssetLibrary>(options.content);
    application->Install<Graphics>(options.headless ? GraphicsBackEnd::Headless : GraphicsBackEnd::OpenGl);
    application->Install<InputSystem>(options.headless ? std::make_unique<InputDevice>() : MakeWindowInputDevice());
    application->Install<AudioSystem>(options.headless || options.silent ? std::make_unique<AudioDevice>()
                                                                         : OpenSpeakers());
    application->Install<UiSystem>();
    InstallPhysics(*application);
    InstallNavigation(*application);
    application->Install<AchievementService>();
    auto& lobby = application->Install<LobbyService>();
    // A host port wins over a join address. With neither, the service is installed but no session
    // is opened here.
    if (options.hostPort)
        lobby.Host(*options.hostPort);
    else if (options.joinAddress)
        lobby.Join(*options.joinAddress, options.joinCode);
    LatticeGpuScheduler::Initialize();
    AddLatticeShowcaseMeshes(AssetLibrary::Get());

    // Tests for presence, not value, so the default of 0 does load scene 0.
    if (options.scene)
        SceneManager::LoadSceneNow(*options.scene);
    return application;
}

}  // namespace cw
