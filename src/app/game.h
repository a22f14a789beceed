#pragma once

#include "platform/assets/content_index.h"
#include "platform/scene/application.h"

namespace cw {

struct GameOptions {
    std::shared_ptr<ContentIndex> content;
    std::filesystem::path dataFolder;
    std::optional<int> scene = 0;  ///< Nothing starts the game with no objects at all.
    std::uint64_t seed = 0;
    bool headless = false;  ///< No window, graphics or sound.
};

/// Puts the engine together and loads the first scene. Throws, with a message for the player, when it cannot.
std::unique_ptr<Application> StartGame(const GameOptions& options);

}  // namespace cw
