#include "platform/rendering/graphics.h"
#include "platform/rendering/screen.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

/// A whole 1280 x 720 frame of the shipped scene with the given index, from where the player starts.
void DrawScene(benchmark::State& state)
{
    RunningGame game;
    game.StartWithGraphics(static_cast<int>(state.range(0)));
    Screen::SetResolution(1280, 720, WindowMode::Windowed);
    Graphics::SetDrawsEveryFrame(true);
    game.Step(3);

    for (auto _ : state)
        game.Step();
    state.counters["drawCalls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}
BENCHMARK(DrawScene)->DenseRange(0, 6)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
