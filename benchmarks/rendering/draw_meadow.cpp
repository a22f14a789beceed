/*
 * Fills a meadow with copies of a ten-shape prop, adds a row of lamps, and times the drawing of
 * single frames. Only drawing is inside the loop: the game is not stepped there, so the scene is
 * the same in each timed frame. The stage goes in first, then the props, then the lamps, and one
 * untimed frame precedes the loop.
 */
#include "platform/math/random.h"
#include "platform/rendering/graphics.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

// The camera stands just outside the near edge of the props' area, which ends at z = -40, and
// looks in over it, tilted down by 8 degrees.
constexpr const char* Stage = R"(
- {name: Camera, position: [1, 1.7, -41], rotation: [8, 0, 0], components: {Camera: {}}}
- {name: Sun, rotation: [48, -35, 0], components: {Light: {type: Directional}}}
- {name: Ground, mesh: box, material: grass, castShadows: false, position: [0, -0.5, 0], scale: [400, 1, 400]}
)";

// Must match the number of children in Prop, since the requested number of shapes is divided by
// it.
constexpr int ShapesInAProp = 10;
constexpr const char* Prop = R"(
- name: Prop
  children:
    - {name: Trunk, mesh: cylinder, material: wood_dark, position: [0, 0.8, 0], scale: [0.3, 1.6, 0.3]}
    - {name: Crown, mesh: sphere, material: leaf, position: [0, 2.2, 0], scale: 1.6}
    - {name: Apple, mesh: sphere, material: red, position: [0.5, 1.9, -0.55], scale: 0.2}
    - {name: Crate, mesh: rounded_box, material: wood, position: [1.2, 0.35, 0], scale: 0.7}
    - {name: Lid, mesh: box, material: blue, position: [1.2, 0.75, 0], scale: [0.8, 0.1, 0.8]}
    - {name: Hat, mesh: cone, material: orange, position: [1.2, 1.05, 0], scale: 0.5}
    - {name: Ring, mesh: torus, material: yellow, position: [0, 0.08, 0], scale: 0.8}
    - {name: Post, mesh: capsule, material: pink, position: [-1, 0.3, 0], scale: 0.3}
    - {name: Ramp, mesh: wedge, material: teal, position: [0, 0.15, 1], scale: [0.6, 0.3, 0.8]}
    - {name: Plank, mesh: box, material: white, position: [0, 0.05, -1], scale: [1.5, 0.1, 0.3]}
)";

/// A 1280 x 720 frame of a sunlit meadow 80 m across, with the given numbers of shapes and of lamps.
void DrawMeadow(benchmark::State& state)
{
    RunningGame game;
    game.StartWithGraphics();
    game.Add(Stage);
    const Ref<GameObject> original = game.Add(Prop);
    const auto somewhere = [] { return Vector3{Random::Range(-40.0f, 40.0f), 0, Random::Range(-40.0f, 40.0f)}; };
    // The original counts as the first prop, so the loop starts at 1: 10 shapes need no copy, and
    // 4000 need 399.
    for (int i = 1; i < state.range(0) / ShapesInAProp; ++i)
        Instantiate(original, somewhere(), Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
    // Lamps stand 6 apart along the middle of the meadow; twelve reach from z = -30 to z = 36.
    for (int i = 0; i < state.range(1); ++i)
        game.Add(Format("- {{name: Lamp, position: [0, 2, {}], components: {{Light: {{}}}}}}", i * 6 - 30));
    // Leaves the one-time work of a first frame out of the timing.
    Graphics::DrawFrame();

    for (auto _ : state)
        Graphics::DrawFrame();
    state.counters["drawCalls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}
// The arguments are shapes, then lamps. Wall-clock time decides how many iterations run, while the
// processor time reported covers all of the process's threads and not just this one.
BENCHMARK(DrawMeadow)
    ->Args({10, 0})
    ->Args({4000, 0})
    ->Args({4000, 12})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
