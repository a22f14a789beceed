#pragma once

#include "support/simulated_player.h"

#include <random>

namespace cw {

/// Hammers the keys and the mouse without any plan. The same seed does the same things.
class RandomPlayer : public SimulatedPlayer {
public:
    RandomPlayer(RunningGame& game, unsigned seed) : SimulatedPlayer(game), random(seed) {}

    /// Does one thing, and lets a few frames of some length pass.
    void Act();
    void ReleaseAllKeys();

private:
    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    float Within(float reach) { return static_cast<float>(Below(2001) - 1000) / 1000 * reach; }
    void Toggle(KeyCode key);
    void VisitSomethingUsable();
    void ClickSomeButton();

    std::mt19937 random;
    std::set<KeyCode> held;
};

}  // namespace cw
