#pragma once

#include "playthroughs/yard.h"
#include "support/networking.h"
#include "support/simulated_player.h"

#include <filesystem>

namespace cw {

/// Notes that the processes of one test leave for each other.
struct Noticeboard {
    std::filesystem::path folder;

    void Post(const char* name, const std::string& text = "done") const;
    bool Await(RunningGame& game, const char* name) const;
    std::string Read(const char* name) const;
};

/// Hosts the yard on a port of the system's choosing.
void HostTheYard(RunningGame& game, YardPlayer& host, const YardProgress& progress = {});
/// Puts the host's port and join code on the board together: a guest that waits for them sets off when both are there.
void PostTheWayIn(const Noticeboard& board);
/// Waits until the host's port and join code are on the board. False if they never came.
bool AwaitTheWayIn(RunningGame& game, const Noticeboard& board);

/// Opens the menu's Two players panel and types the host's address.
void OpenTwoPlayers(SimulatedPlayer& player, const std::string& port);
/// Through the Two players panel, starting the game in its menu and opening the panel if the game is not running.
void JoinFromTheMenu(RunningGame& game, SimulatedPlayer& player, const std::string& port, const std::string& code);

}  // namespace cw
