#include "platform/scene/register_type.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

class Spinning : public Behaviour {
    void Update() override { transform->Rotate(Vector3::Up); }
};

/// A frame with 100 updating components and the given number of objects that only stand there.
void IdleFrame(benchmark::State& state)
{
    RunningGame game;
    game.Start();
    RegisterType<Spinning>("Spinning");
    for (int i = 0; i < 100; ++i)
        GameObject::Create("Busy")->AddComponent<Spinning>();
    const auto idle = game.Add("- {name: Idle, components: {Behaviour: {}}}");
    for (int i = 1; i < state.range(0); ++i)
        Instantiate(idle);
    game.Step(2);

    for (auto _ : state)
        game.Step();
}
BENCHMARK(IdleFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
