#pragma once

#include "platform/storage/storage.h"

#include "support/faulty_file_system.h"
#include "support/running_game.h"

#include <chrono>
#include <thread>

namespace cw {

/// Steps the game, if one is running, until `done` holds. The network runs on the wall clock, so this gives up after
/// real seconds, and it leaves the processor to the other end now and then.
[[nodiscard]] inline bool AwaitPeer(RunningGame& game, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        game.Step(1, 0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// The player's own save and its backup, byte for byte.
/// Once every commit of the running game, if there is one, is on the disk.
inline std::pair<std::string, std::string> OwnSaveFiles(const RunningGame& game)
{
    if (game.IsRunning() && Storage::Find())
        Storage::Get().Flush();
    return {ReadFile(game.options.dataFolder / "save.json"), ReadFile(game.options.dataFolder / "save.backup.json")};
}

}  // namespace cw
