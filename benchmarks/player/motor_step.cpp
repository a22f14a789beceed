/*
 * Times the motor scheduler's step for a crowd of walkers on a floor strewn with low boxes. The
 * floor is built first, then the walkers in a grid, and one shared lambda turns a common heading,
 * hands it to every walker and steps all motors. The same lambda serves the untimed settling steps
 * and the timed ones, so the heading carries on from one to the other. Heap allocations are
 * counted around each timed step.
 */
#include "allocation_count.h"
#include "platform/math/random.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/motor_simulation_scheduler.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

/// The same level as StockSweep's.
void BuildFloor(RunningGame& game)
{
    constexpr int boxCount = 200;
    constexpr float reach = 48;
    game.Add("- {name: Floor, position: [0, -0.5, 0], boxCollider: {size: [200, 1, 200]}}");
    for (int i = 0; i < boxCount; ++i) {
        const float x = Random::Range(-reach, reach);
        game.Add(Format("- {{name: Box, position: [{}, 0.15, {}], boxCollider: {{size: [1, 0.3, 1]}}}}", x,
                        Random::Range(-reach, reach)));
    }
}

// Sets the walkers out in a square grid about the origin. For 1000 of them a side is 32, so
// coordinates run from (0 - 16) * 3 = -48 to (31 - 16) * 3 = 45, which keeps them all on the
// floor.
std::vector<Ref<PlayerCharacterController>> AddWalkers(RunningGame& game, int count)
{
    constexpr int spacing = 3;
    const int side = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    std::vector<Ref<PlayerCharacterController>> walkers;
    for (int i = 0; i < count; ++i)
        walkers.push_back(game.Add<PlayerCharacterController>(Format(R"(
- name: Walker
  position: [{}, 0.4, {}]
  components:
    CapsuleCollider: {{}}
    CapsuleCharacterMotor: {{}}
    PlayerCharacterController: {{CapsuleMotor: ., MaxGroundSpeed: 4}})",
                                                                     (i / side - side / 2) * spacing,
                                                                     (i % side - side / 2) * spacing)));
    return walkers;
}

/// One fixed step of that many players, all walking round in circles. Compare `perCharacter` with StockSweep.
void MotorStep(benchmark::State& state)
{
    RunningGame game;
    game.Start();
    BuildFloor(game);
    const auto walkers = AddWalkers(game, static_cast<int>(state.range(0)));

    Vector3 heading = Vector3::Forward;
    const auto step = [&] {
        // One degree per step, so 720 timed steps make two laps. Normalizing keeps rounding errors
        // from slowly changing the heading's length.
        heading = (Quaternion::Euler(0, 1, 0) * heading).Normalized();
        for (const Ref<PlayerCharacterController>& walker : walkers)
            walker->ApplyAgentInput({heading, heading});
        MotorSimulationScheduler::StepAll(Time::FixedDeltaTime);
    };
    // These untimed steps get the crowd under way, so that the cost of starting off stays out of
    // the time and the allocation count.
    for (int settling = 0; settling < 50; ++settling)
        step();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    // A total over all timed steps, not an average: a single allocation in each step would show as
    // 720.
    state.counters["allocations"] = static_cast<double>(allocations);
    // The two flags turn the count into time per walker and step: 1000 walkers stepped in 500
    // microseconds show as 0.5 microseconds.
    state.counters["perCharacter"] = {static_cast<double>(walkers.size()),
                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
// Both crowds walk the same two laps, so that their figures can be compared.
BENCHMARK(MotorStep)->Arg(100)->Arg(1000)->Iterations(720)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
