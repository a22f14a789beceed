#include "support/factory_builder.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

/// One headless frame of a factory with that many belts, their machines, and ten moving products on each.
void FactoryFrame(benchmark::State& state)
{
    RunningGame game;
    game.Add(R"(
- {name: Services, components: {PowerGrid: {}, MoneyWallet: {}}}
- {name: Habitat, prefab: world/habitat})");
    FactoryBuilder::BuildBusyFactory(static_cast<int>(state.range(0)));
    game.Run(10);

    for (auto _ : state)
        game.Step();
    state.counters["products"] = FactoryBuilder::CountRidingProducts();
}
BENCHMARK(FactoryFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The same with every line at a standstill behind a full bin: belts whose products cannot move, and machines with
/// nothing to do.
void JammedFactoryFrame(benchmark::State& state)
{
    RunningGame game;
    game.Add(R"(
- {name: Services, components: {PowerGrid: {}, MoneyWallet: {}}}
- {name: Habitat, prefab: world/habitat})");
    FactoryBuilder::BuildJammedFactory(static_cast<int>(state.range(0)));
    // Long enough for every machine to fill what it gives out, and stop.
    game.Run(10);

    for (auto _ : state)
        game.Step();
    state.counters["products"] = FactoryBuilder::CountRidingProducts();
}
BENCHMARK(JammedFactoryFrame)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
