#pragma once

#include "platform/assets/content_index.h"
#include "platform/online/peer_link.h"
#include "platform/scene/application.h"
#include "platform/storage/file_system.h"

namespace cw {

struct GameOptions {
    std::shared_ptr<ContentIndex> content;
    std::filesystem::path dataFolder;
    std::shared_ptr<FileSystem> files = MakeDiskFileSystem();
    std::optional<int> scene = 0;  ///< Nothing starts the game with no objects at all.
    std::uint64_t seed = 0;
    bool headless = false;  ///< No window, graphics or sound.
    bool silent = false;    ///< No sound.
    std::optional<std::uint16_t> hostPort;
    std::optional<NetAddress> joinAddress;
    std::string joinCode;
};

/// The shipped content: a folder beside the program or, for one in a build folder, above it. Throws when there is none.
std::filesystem::path FindContentFolder();

/// Puts the engine together and loads the first scene. Throws, with a message for the player, when it cannot.
std::unique_ptr<Application> StartGame(const GameOptions& options);

}  // namespace cw
