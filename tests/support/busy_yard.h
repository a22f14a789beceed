#pragma once

#include "support/running_game.h"

namespace cw {

/// How much goes into a yard that is built up without a player.
struct YardLoad {
    int belts = 200;  ///< With as many machines, and ten products on each.
    int turrets = 20;
};

/// Starts the game in the yard, with all hints done, and fills it. Nothing can be eaten, so that it stays as busy.
void StartBusyYard(RunningGame& game, YardLoad load = {});
/// Adds critters all over the yard until there are that many.
void TopUpCritters(int count);

}  // namespace cw
