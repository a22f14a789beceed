/*
 * Sets up a siege of 20 turrets and 500 critters on a field and times headless game frames of it.
 * Everything is scattered by day or night alike, then the phase is set to night and the game runs
 * on briefly before timing. Damage and health are set so that the numbers on both sides hold
 * throughout.
 */
#include "platform/assets/resources.h"
#include "platform/math/random.h"
#include "support/running_game.h"
#include "world/creatures/damageable.h"
#include "world/daynight/day_night_cycle.h"
#include "world/machines/auto_turret.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

constexpr int TurretCount = 20;
constexpr int CritterCount = 500;

// Spots lie within 30 of the middle, and the field reaches 35 each way, so everything stands on
// it.
Ref<GameObject> Scatter(const char* prefab)
{
    constexpr float reach = 30;
    const Vector2 spot = Random::InsideUnitCircle() * reach;
    return Instantiate(Resources::LoadPrefab(prefab), {spot.x, 0, spot.y}, Quaternion::Identity);
}

/// One headless frame of a siege in which nobody dies, with the turrets switched off (0) and on (1).
void TurretFrame(benchmark::State& state)
{
    RunningGame game;
    game.Add(R"(
- {name: Field, layer: Ground, boxCollider: {center: [0, -0.5, 0], size: [70, 1, 70]}}
- {prefab: world/habitat}
- {prefab: world/day_night, components: {DayNightCycle: {nightLength: 1e9}}})");
    for (int i = 0; i < TurretCount; ++i) {
        const auto turret = Scatter("machines/turret")->GetComponent<AutoTurret>();
        // Harmless shots keep the critters alive, and the huge health below does the same for the
        // turrets, so late frames carry the same load as early ones.
        turret->damage = 0;
        // Switched-off turrets still stand in the field, so the two results differ by what the
        // AutoTurret components bring about.
        turret->SetEnabled(state.range(0) == 1);
        turret->GetComponent<Damageable>()->Health = 1e9f;
    }
    for (int i = 0; i < CritterCount; ++i)
        Scatter("creatures/critter");
    DayNightCycle::Instance()->Phase = DayNightPhase::Night;
    game.Run(3);

    for (auto _ : state)
        game.Step();
}
BENCHMARK(TurretFrame)->Arg(0)->Arg(1)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
