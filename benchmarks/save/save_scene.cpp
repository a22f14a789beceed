/*
 * Times saving and loading of a scene filled with crates. Both benchmarks start from Populate,
 * which registers the crate prefab, starts the scene, spawns the crates and saves once, so a file
 * exists before any timing begins. Loading needs that file, because each iteration destroys the
 * saved objects and brings them back from it.
 */
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "platform/assets/resources.h"
#include "support/save_probe.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

/// A scene with that many spawned objects, saved once. The benchmarks' processor time leaves out the disk's sync.
void Populate(RunningGame& game, std::int64_t crates)
{
    SaveProbe::AddContent(game);
    // The key given here is the name by which the crates are loaded below, so the two must agree.
    game.AddContent("data/prefab_registry.yaml",
                    "PrefabRegistry: {prefabs: {entries: [{key: crate, prefab: prefabs/crate}]}}");
    game.Start(SaveProbe::Farm);
    game.Step();
    for (int i = 0; i < crates; ++i) {
        const Vector3 place{0.37f * static_cast<float>(i), 0, -1.3f};
        const auto probe = Instantiate(Resources::LoadPrefab("crate"), place, Quaternion::Euler({0, 30, 0}))
                               ->GetComponent<SaveProbe>();
        // Count and target differ from crate to crate, so the saved records are not all alike.
        probe->count = i;
        probe->note = "a crate";
        probe->target = -place;
    }
    SaveSystem::SaveActiveScene();
}

// Nothing changes between the timed saves, so each one handles the same crates.
void SaveScene(benchmark::State& state)
{
    RunningGame game;
    Populate(game, state.range(0));
    for (auto _ : state)
        SaveSystem::SaveActiveScene();
}
BENCHMARK(SaveScene)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Reads the file and makes every object again.
void LoadScene(benchmark::State& state)
{
    RunningGame game;
    Populate(game, state.range(0));
    SaveSystem::Seal();
    for (auto _ : state) {
        // Clearing the scene is not part of a load. The frame after the Destroy calls also runs
        // with the timer stopped, so that the old objects' removal is not charged to LoadScene.
        state.PauseTiming();
        for (const Ref<SaveableEntity>& entity : FindObjectsOfType<SaveableEntity>())
            Destroy(entity->gameObject);
        game.Step(1, 0);
        state.ResumeTiming();
        SaveSystem::LoadScene(SaveProbe::Farm, true);
    }
}
BENCHMARK(LoadScene)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
