/*
 * Scatters boxes, triggers, bodies and spheres at random over a square floor, lets the world run,
 * and then times fixed physics steps. The movers join only after that run, so they begin timing
 * where they were placed. Each timed iteration moves them through their transforms before it
 * simulates, so the cost of those writes is part of the figure.
 */
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

namespace cw {
namespace {

// Gives back the collider, from which the caller can make a trigger, add a body or reach the
// transform.
template <class Shape>
Ref<Collider> Scatter(float height)
{
    constexpr float reach = 95;
    const Ref<GameObject> object = GameObject::Create("Thing");
    object->transform->SetPosition({Random::Range(-reach, reach), height, Random::Range(-reach, reach)});
    return object->AddComponent<Shape>();
}

/// One step with that many colliders moved by their transforms, among 5,000 that stand still, 50 triggers and 50
/// sleeping bodies. With no movers it shows what an idle world costs.
void PhysicsStep(benchmark::State& state)
{
    RunningGame game;
    game.Add("- {name: Floor, position: [0, -0.5, 0], scale: [200, 1, 200], boxCollider: {}}");
    for (int i = 0; i < 5000; ++i)
        Scatter<BoxCollider>(0.5f);
    for (int i = 0; i < 50; ++i) {
        Scatter<BoxCollider>(0.5f)->SetTrigger(true);
        Scatter<BoxCollider>(2)->gameObject->AddComponent<Rigidbody>();
    }
    game.Run(15);
    std::vector<Ref<Transform>> movers;
    for (int i = 0; i < state.range(0); ++i) {
        movers.push_back(Scatter<SphereCollider>(0.5f)->transform);
        movers.back()->SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
    }

    for (auto _ : state) {
        for (const Ref<Transform>& mover : movers) {
            mover->Rotate({0, 1, 0});
            // A turn of one degree and 0.06 forward per step closes a circle after 360 steps: 21.6
            // round, so about 3.4 in radius. Movers thus stay near where they were scattered,
            // however many iterations run.
            mover->SetPosition(mover->Position() + mover->Forward() * 0.06f);
        }
        Physics::Simulate(Time::FixedDeltaTime);
    }
}
BENCHMARK(PhysicsStep)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
