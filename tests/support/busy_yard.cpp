/*
 * Fills the yard with a factory, turrets and critters at random spots, without a player's walking
 * or buying.
 */
#include "support/busy_yard.h"

#include "economy/progression/progression_registry.h"
#include "platform/assets/resources.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "support/factory_builder.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"

namespace cw {
namespace {

constexpr int YardScene = 2;
constexpr float Reach = 34;

Vector3 SomewhereInTheYard()
{
    const Vector3 spot{Random::Range(-Reach, Reach), 0, Random::Range(-Reach, Reach)};
    // Moves the spot onto walkable ground, or keeps it if none is within reach.
    return NavMesh::SamplePosition(spot, Reach).value_or(spot);
}

}  // namespace

void StartBusyYard(RunningGame& game, YardLoad load)
{
    game.Start(YardScene);
    ProgressionRegistry::Instance()->JumpTo(ProgressionRegistry::Instance()->LastIndex());
    game.Step();
    FactoryBuilder::BuildBusyFactory(load.belts, {-Reach, 0, -Reach});
    for (int i = 0; i < load.turrets; ++i)
        FactoryBuilder::Place("turret", SomewhereInTheYard());
    // Comes after all building, since it reaches just the machines that exist by now.
    for (const Ref<Damageable>& machine : FindObjectsOfType<Damageable>())
        machine->Health = 1e9f;
}

void TopUpCritters(int count)
{
    // Tops up rather than adds: 195 present and 200 wanted makes five new ones.
    for (auto present = std::ssize(FindObjectsOfType<WanderingCreature>()); present < count; ++present)
        Instantiate(Resources::LoadPrefab("creatures/critter"), SomewhereInTheYard(), Quaternion::Identity);
}

}  // namespace cw
