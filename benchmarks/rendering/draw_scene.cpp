#include "economy/progression/progression_registry.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/screen.h"
#include "player/camera/orbit_follow_camera.h"
#include "player/motor/capsule_character_motor.h"
#include "support/running_game.h"
#include "world/daynight/day_night_cycle.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

constexpr int YardScene = 2;

struct Viewpoint {
    const char* name;
    Vector3 position;
    float heading;  ///< Degrees, clockwise from north.
};

/// The long views across the yard, and the places where scenery fills the picture.
constexpr std::array Viewpoints{
    Viewpoint{"plaza", {0, 0, -27}, 0},         Viewpoint{"floor", {0, 0, 10}, 180},
    Viewpoint{"meadow", {-36, 0, -30}, 45},     Viewpoint{"arena", {36, 0, -30}, -45},
    Viewpoint{"playground", {-36, 0, 12}, 115}, Viewpoint{"gates", {0, 0, 36}, 180},
};

void DrawFrames(benchmark::State& state, RunningGame& game)
{
    Screen::SetResolution(1280, 720, WindowMode::Windowed);
    Graphics::SetDrawsEveryFrame(true);
    game.Step(3);

    for (auto _ : state)
        game.Step();
    state.counters["drawCalls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

/// A whole 1280 x 720 frame of the shipped scene with the given index, from where the player starts.
void DrawScene(benchmark::State& state)
{
    RunningGame game;
    game.StartWithGraphics(static_cast<int>(state.range(0)));
    DrawFrames(state, game);
}
BENCHMARK(DrawScene)->DenseRange(0, 6)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same for the yard with all its places revealed, from one of the viewpoints, by day or by night.
void DrawYard(benchmark::State& state)
{
    const Viewpoint& view = Viewpoints.at(state.range(0));
    RunningGame game;
    game.StartWithGraphics(YardScene);
    ProgressionRegistry::Instance()->JumpTo(ProgressionRegistry::Instance()->LastIndex());
    const Quaternion heading = Quaternion::Euler(0, view.heading, 0);
    FindObjectOfType<CapsuleCharacterMotor>()->Teleport(view.position, heading);
    FindObjectOfType<OrbitFollowCamera>()->HeadingDirection = heading * Vector3::Forward;
    if (state.range(1))
        DayNightCycle::Instance()->SetNight();
    game.Run(10);
    state.SetLabel(view.name);
    DrawFrames(state, game);
}
BENCHMARK(DrawYard)
    ->ArgNames({"view", "night"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, Viewpoints.size() - 1, 1), {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
