#pragma once

#include "support/simulated_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cw {

/// Base of tests that run the game. They fail on any logged error that they did not take with TakeErrors.
class GameTest : public testing::Test {
protected:
    RunningGame game;
    SimulatedPlayer player{game};

    std::vector<std::string> TakeErrors() { return std::exchange(game.errors, {}); }

    void TearDown() override
    {
        game.Quit();
        EXPECT_THAT(game.errors, testing::IsEmpty());
    }
};

/// The suite of tests that play the shipped scenes by keys and mouse.
using Playthrough = GameTest;

inline void PrintTo(const Vector3& v, std::ostream* out)
{
    *out << Format("({}, {}, {})", v.x, v.y, v.z);
}

/// EXPECT_THAT(position, IsNear(Vector3{1, 2, 3}, 0.01f))
MATCHER_P2(IsNear, expected, tolerance, "")
{
    return (arg - expected).Magnitude() <= tolerance;
}

}  // namespace cw
