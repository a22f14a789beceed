/*
 * Registers the world's component types, each under a string equal to its class name. Registration
 * happens only when RegisterWorldTypes is called, and the order of the lines matters wherever one
 * type derives from another. A new type needs its header included above and a line placed after
 * its bases.
 */
#include "world/register_types.h"

#include "platform/scene/register_type.h"
#include "world/creatures/creature_damage_receiver.h"
#include "world/creatures/creature_spawner.h"
#include "world/creatures/damageable.h"
#include "world/creatures/machine_alarm.h"
#include "world/creatures/machine_notice.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/dawn_advice.h"
#include "world/daynight/day_night_cycle.h"
#include "world/daynight/night_emission_switcher.h"
#include "world/daynight/night_switch_marks.h"
#include "world/daynight/night_warning.h"
#include "world/machines/auto_turret.h"
#include "world/machines/carrier_follower.h"
#include "world/machines/collector_drone.h"
#include "world/machines/creature_catcher.h"
#include "world/machines/creature_thief.h"
#include "world/machines/item_stack_producer.h"
#include "world/machines/loadable_station.h"
#include "world/machines/timed_producer.h"
#include "world/minigames/battle/arena_display.h"
#include "world/minigames/battle/battle_manager.h"
#include "world/minigames/battle/battle_terminal.h"
#include "world/minigames/race/race_betting_game.h"
#include "world/minigames/race/race_result_caption.h"
#include "world/navigation/nav_mesh_bake_helper.h"
#include "world/navigation/nav_mesh_rebaker.h"
#include "world/props/counter_trigger_zone.h"
#include "world/props/detail_range.h"
#include "world/props/empty_behaviour.h"
#include "world/props/key_sequence_teleporter.h"
#include "world/props/lifetime.h"
#include "world/props/look_at_scene_door.h"
#include "world/props/pitch_ramp_sound_player.h"
#include "world/props/population_limit.h"
#include "world/props/scene_service_locator.h"

namespace cw {

void RegisterWorldTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<NavMeshRebaker>("NavMeshRebaker");
    // Shares a header with the rebaker but is a component of its own, so it needs its own line.
    RegisterType<NavMeshRebuildTrigger>("NavMeshRebuildTrigger");
    RegisterType<NavMeshBakeHelper>("NavMeshBakeHelper");
    RegisterType<Damageable>("Damageable");
    RegisterType<WorldRegistry>("WorldRegistry");
    RegisterType<MachineNotice>("MachineNotice");
    RegisterType<MachineAlarm>("MachineAlarm");
    // The name is plain text, so renaming the class does not change it. The yard saves in
    // tests/app/earlier_crash.h refer to this component as "DayNightCycle" in componentType, so a
    // new string here would no longer agree with them.
    RegisterType<DayNightCycle>("DayNightCycle");
    RegisterType<NightEmissionSwitcher>("NightEmissionSwitcher");
    RegisterType<NightSwitchMarks>("NightSwitchMarks");
    RegisterType<NightWarning>("NightWarning");
    RegisterType<DawnAdvice>("DawnAdvice");
    RegisterType<BattleManager>("BattleManager");
    // The only line that passes a second type. StationInteractable is not registered in this
    // function, so by the rule above its own registration has to come before this call.
    RegisterType<BattleTerminal, StationInteractable>("BattleTerminal");
    RegisterType<ArenaDisplay>("ArenaDisplay");
    RegisterType<RaceBettingGame>("RaceBettingGame");
    RegisterType<RaceResultCaption>("RaceResultCaption");
    RegisterType<DetailRange>("DetailRange");
    RegisterType<Lifetime>("Lifetime");
    RegisterType<PopulationLimit>("PopulationLimit");
    RegisterType<SceneServiceLocator>("SceneServiceLocator");
    RegisterType<CreatureSpawner>("CreatureSpawner");
    RegisterType<WanderingCreature>("WanderingCreature");
    RegisterType<AutoTurret>("AutoTurret");
    RegisterType<CarrierFollower>("CarrierFollower");
    RegisterType<CollectorDrone>("CollectorDrone");
    RegisterType<CreatureCatcher>("CreatureCatcher");
    RegisterType<CreatureThief>("CreatureThief");
    RegisterType<ItemStackProducer>("ItemStackProducer");
    RegisterType<LoadableStation>("LoadableStation");
    RegisterType<TimedProducer>("TimedProducer");
    RegisterType<CreatureDamageReceiver>("CreatureDamageReceiver");
    // The class also derives from ITriggerHandler, but that interface is not passed here; the same
    // holds for KeySequenceTeleporter below.
    RegisterType<CounterTriggerZone>("CounterTriggerZone");
    RegisterType<LookAtSceneDoor>("LookAtSceneDoor");
    RegisterType<KeySequenceTeleporter>("KeySequenceTeleporter");
    RegisterType<PitchRampSoundPlayer>("PitchRampSoundPlayer");
    // Declares no fields and no Describe of its own, yet it still needs a line here to be known by
    // name.
    RegisterType<EmptyBehaviour>("EmptyBehaviour");
}

}  // namespace cw
