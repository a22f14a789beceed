#include "support/factory_builder.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

/// Times headless frames of the factory that `build` makes with the benchmark's number of belts, once it has run for
/// long enough that every machine is at work, or has filled what it gives out and stopped.
void TimeFactoryFrames(benchmark::State& state, void (*build)(int belts))
{
    RunningGame game;
    game.Add(R"(
- {name: Services, components: {PowerGrid: {}, MoneyWallet: {}}}
- {name: Habitat, prefab: world/habitat})");
    build(static_cast<int>(state.range(0)));
    game.Run(10);

    for (auto _ : state)
        game.Step();
    state.counters["products"] = FactoryBuilder::CountRidingProducts();
}

/// One headless frame of a factory with that many belts, their machines, and ten moving products on each.
void FactoryFrame(benchmark::State& state)
{
    TimeFactoryFrames(state, [](int belts) { FactoryBuilder::BuildBusyFactory(belts); });
}
BENCHMARK(FactoryFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The same with every line at a standstill behind a full bin: belts whose products cannot move, and machines with
/// nothing to do.
void JammedFactoryFrame(benchmark::State& state)
{
    TimeFactoryFrames(state, [](int belts) { FactoryBuilder::BuildJammedFactory(belts); });
}
BENCHMARK(JammedFactoryFrame)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
