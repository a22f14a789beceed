#include "core/lobby/remote_player_avatar.h"

#include "support/game_test.h"

namespace cw {
namespace {

using OtherPlayer = GameTest;

TEST_F(OtherPlayer, TakesOneLegAtATimeAndHurriesWhileSixAreWaiting)
{
    const auto avatar =
        game.Add<RemotePlayerAvatar>("- {components: {RemotePlayerAvatar: {body: Body}}, children: [{name: Body}]}");
    game.Step();
    for (int leg = 0; leg < 7; ++leg)
        avatar->AddSnapshot({10.0f * static_cast<float>(leg), 0, 0}, {});

    // A long frame ends its leg, and the rest of it is dropped.
    for (const auto& [seconds, x] : {std::pair(0.3f, 0.0f), {0.075f, 5.75f}, {0.075f, 10}, {0.075f, 15}}) {
        game.Step(1, seconds);
        EXPECT_THAT(avatar->body->Position(), IsNear(Vector3{x, 0, 0}, 1e-3f));
    }
}

}  // namespace
}  // namespace cw
