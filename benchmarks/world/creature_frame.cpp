#include "platform/assets/resources.h"
#include "platform/math/random.h"
#include "support/running_game.h"
#include "world/daynight/day_night_cycle.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

constexpr int MachineCount = 50;
constexpr float MeadowReach = 45;
/// Night is started afresh this often, so that critters keep walking instead of all standing at their food.
constexpr int FramesPerNight = 300;

Vector3 SomewhereInTheMeadow()
{
    return {Random::Range(-MeadowReach, MeadowReach), 0, Random::Range(-MeadowReach, MeadowReach)};
}

/// One headless night frame with a player looking on, averaged over the rush for food: searching, planning, walking and
/// biting.
void CreatureFrame(benchmark::State& state)
{
    RunningGame game;
    game.Add(R"(
- {name: Ground, layer: Ground, position: [0, -0.5, 0], scale: [100, 1, 100], boxCollider: {}}
- {name: Habitat, prefab: world/habitat}
- {name: Sky, prefab: world/day_night}
- {name: Keys, prefab: core/key_bindings}
- {name: Player, prefab: player/player}
- {name: HUD, prefab: ui/hud})");
    for (int i = 0; i < MachineCount; ++i) {
        game.Add("- {name: Machine, layer: Food, boxCollider: {size: [2, 3, 2]}, components: {Damageable: {Health: "
                 "1e9}}}")
            ->transform->SetPosition(SomewhereInTheMeadow());
    }
    std::vector<Ref<GameObject>> critters;
    for (int i = 0; i < state.range(0); ++i)
        critters.push_back(Instantiate(Resources::LoadPrefab("creatures/critter")));

    while (state.KeepRunningBatch(FramesPerNight)) {
        state.PauseTiming();
        for (const Ref<GameObject>& critter : critters)
            critter->transform->SetPosition(SomewhereInTheMeadow());
        // One frame of day makes every critter forget its food.
        DayNightCycle::Instance()->Phase = DayNightPhase::Day;
        game.Step();
        DayNightCycle::Instance()->Phase = DayNightPhase::Night;
        state.ResumeTiming();
        game.Step(FramesPerNight);
    }
}
BENCHMARK(CreatureFrame)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
