#pragma once

#include "support/game_test.h"

namespace cw {

/// Starts the game at its menu, and clicks through to the demonstration scene whose button has that name.
inline void OpenDemonstration(RunningGame& game, SimulatedPlayer& player, const std::string& button)
{
    game.Start(0);
    game.Step();
    player.Click("Open demonstrations");
    player.Click(button);
    game.Run(0.2f);
}

}  // namespace cw
