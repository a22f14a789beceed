/*
 * Times text signs in two ways, as whole game frames without graphics and as drawing alone, and
 * also times headless frames of the menu. Both sign benchmarks build their wall with AddSigns
 * before the loop, so only frames are measured.
 */
#include "platform/rendering/graphics.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

/// A wall of signs, all in the camera's view.
void AddSigns(RunningGame& game, int count)
{
    // With columns 2 apart the wall spans x = 0 to 38, and the camera at 19 faces its middle. The
    // first sign stays where it was added; sign 45 goes to column 5 of row 2, at (10, 2).
    constexpr int Columns = 20;
    game.Add("- {position: [19, 2, -30], components: {Camera: {}}}");
    const Ref<GameObject> sign = game.Add("- {prefab: ui/world_text, text: Critter wheel}");
    for (int i = 1; i < count; ++i) {
        const int row = i / Columns;
        Instantiate(sign, {static_cast<float>(i % Columns) * 2, static_cast<float>(row), 0}, Quaternion::Identity);
    }
}

void SignsHeadless(benchmark::State& state)
{
    RunningGame game;
    AddSigns(game, static_cast<int>(state.range(0)));
    for (auto _ : state)
        game.Step();
}
BENCHMARK(SignsHeadless)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The loop draws without stepping the game, and an untimed frame goes first to take the one-time
// work.
void SignsDrawn(benchmark::State& state)
{
    RunningGame game;
    game.StartWithGraphics();
    AddSigns(game, static_cast<int>(state.range(0)));
    Graphics::DrawFrame();
    for (auto _ : state)
        Graphics::DrawFrame();
}
BENCHMARK(SignsDrawn)->Arg(1)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// Scene 0 is the menu.
void MenuHeadless(benchmark::State& state)
{
    RunningGame game;
    game.Start(0);
    for (auto _ : state)
        game.Step();
}
BENCHMARK(MenuHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
