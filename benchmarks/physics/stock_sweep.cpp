/*
 * Builds a bare Bullet collision world of one floor and 200 low boxes, then times one downward
 * capsule sweep per iteration, each from a new random place. The world is only queried and never
 * stepped, so nothing in it moves. The generator's fixed seed gives every run the same boxes and
 * the same series of sweeps.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <deque>
#include <random>

namespace cw {
namespace {

/// The yardstick for MotorStep: one sweep of the player's capsule down onto the same floor, by Bullet as it comes.
void StockSweep(benchmark::State& state)
{
    constexpr int boxCount = 200;
    constexpr double reach = 48;  // Metres from the middle, for boxes and sweeps alike.

    // Bullet takes half extents: the floor is 200 x 1 x 200 with its top at 0, and a low box is 1
    // x 0.3 x 1.
    btBoxShape floor({100, 0.5, 100});
    btBoxShape lowBox({0.5, 0.15, 0.5});
    // The second number is the distance between the cap centres, so the capsule is 2 tall.
    const btCapsuleShape capsule(0.5, 1);
    // The world keeps pointers to these objects. A deque does not move its elements as it grows,
    // and being declared before the world it outlives it.
    std::deque<btCollisionObject> objects;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);

    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(-reach, reach);
    const auto somewhere = [&](double height) {
        const double x = coordinate(random);
        return btTransform(btMatrix3x3::getIdentity(), {x, height, coordinate(random)});
    };
    const auto add = [&](btCollisionShape& shape, const btTransform& pose) {
        btCollisionObject& object = objects.emplace_back();
        object.setCollisionShape(&shape);
        object.setWorldTransform(pose);
        world.addCollisionObject(&object);
    };
    add(floor, btTransform(btMatrix3x3::getIdentity(), {0, -0.5, 0}));
    for (int i = 0; i < boxCount; ++i)
        add(lowBox, somewhere(0.15));

    for (auto _ : state) {
        // The capsule's lowest point starts 0.11 above the floor and is swept down by 0.6, so bare
        // floor is hit at a fraction of about 0.18.
        const btTransform from = somewhere(1.11);
        const btTransform to(from.getBasis(), from.getOrigin() - btVector3(0, 0.6, 0));
        btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
        world.convexSweepTest(&capsule, from, to, hit);
        benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }
}
BENCHMARK(StockSweep);

}  // namespace
}  // namespace cw
