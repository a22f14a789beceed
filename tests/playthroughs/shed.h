#pragma once

namespace cw {

class SimulatedPlayer;

/// Plays the guided level from its start, checking its hints on the way, and walks out into the yard.
void TidyTheShedAndLeave(SimulatedPlayer& player);

}  // namespace cw
