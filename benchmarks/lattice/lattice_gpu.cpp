#include "lattice/deformers/lattice_deformer_base.h"
#include "platform/rendering/primitives.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

/// A frame that bends about that many vertices, with their normals, by a cubic lattice, and reads them back.
void LatticeGpu(benchmark::State& state)
{
    RunningGame game;
    game.StartWithGraphics();
    const auto deformer = game.Add<LatticeDeformerBase>(R"(
- name: Bar
  mesh: box
  components:
    LatticeVolume: {resolution: [4, 4, 4]}
    LatticeMotion: {}
    MeshFilterLatticeDeformer: {updateMode: Always, bindings: [{lattice: ., interpolation: Cubic}]}
)");
    // Each row of cells adds ten vertices to each of four sides.
    const auto mesh = Primitives::Box({9, static_cast<int>(state.range(0)) / 40 - 6, 9});
    deformer->SetSourceMesh(*mesh);
    game.Step();

    for (auto _ : state) {
        game.Step();
        benchmark::DoNotOptimize(deformer->TargetBuffer()->ReadBytes());
    }
    state.counters["vertices"] = mesh->VertexCount();
}
BENCHMARK(LatticeGpu)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
