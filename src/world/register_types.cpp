#include "world/register_types.h"

#include "platform/scene/register_type.h"
#include "world/creatures/creature_spawner.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"
#include "world/daynight/night_emission_switcher.h"
#include "world/navigation/nav_mesh_bake_helper.h"
#include "world/navigation/nav_mesh_rebaker.h"
#include "world/props/lifetime.h"
#include "world/props/scene_service_locator.h"

namespace cw {

void RegisterWorldTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<NavMeshRebaker>("NavMeshRebaker");
    RegisterType<NavMeshRebuildTrigger>("NavMeshRebuildTrigger");
    RegisterType<NavMeshBakeHelper>("NavMeshBakeHelper");
    RegisterType<Damageable>("Damageable");
    RegisterType<WorldRegistry>("WorldRegistry");
    RegisterType<DayNightCycle>("DayNightCycle");
    RegisterType<NightEmissionSwitcher>("NightEmissionSwitcher");
    RegisterType<Lifetime>("Lifetime");
    RegisterType<SceneServiceLocator>("SceneServiceLocator");
    RegisterType<CreatureSpawner>("CreatureSpawner");
    RegisterType<WanderingCreature>("WanderingCreature");
}

}  // namespace cw
