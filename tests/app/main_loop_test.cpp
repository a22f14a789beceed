/*
 * Checks the shortest frame time that follows from a display's refresh rate, once a scene is
 * loaded and stepped under that rate.
 */
#include "app/main_loop.h"

#include "platform/rendering/device/graphics_device.h"
#include "platform/rendering/graphics.h"
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"

namespace cw {
namespace {

using namespace std::chrono_literals;

class MainLoop : public GameTest {};

TEST_F(MainLoop, IsCappedAtTheRefreshRateUnlessTheDisplayTellsNone)
{
    game.StartWithGraphics();
    // 1000 / 49.9 is about 20.04, expected as 20 whole milliseconds; a rate of 0 expects no cap.
    for (const auto& [rate, shortest] : {std::pair{49.9f, 20ms}, {0.0f, 0ms}}) {
        Graphics::Device().GetDisplay().assumedRefreshRate = rate;
        SceneManager::LoadScene(0);
        game.Step(2);
        EXPECT_EQ(ShortestFrame(), shortest) << rate << " Hz";
    }
}

}  // namespace
}  // namespace cw
