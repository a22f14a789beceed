#pragma once

#include <functional>

namespace cw {

class SimulatedPlayer;

/// Plays the guided level from its start, checking its hints on the way, and walks out into the yard. The callback
/// comes after each crate is shelved, with the number on the shelf.
void TidyTheShedAndLeave(SimulatedPlayer& player, const std::function<void(int)>& shelved = {});

}  // namespace cw
