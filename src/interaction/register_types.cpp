/*
 * Registers the interaction, outline, tool and weapon classes under string names, in one function
 * with a single fixed sequence. An entry names the class and, where it has one to declare, the
 * base it extends. The sequence matters because a base has to be registered before the classes
 * built on it. A new class therefore needs its include above and one line placed below that of its
 * base.
 */
#include "interaction/register_types.h"

#include "interaction/controller/player_interaction_controller.h"
#include "interaction/controller/tagged_object_interactor.h"
#include "interaction/feedback/hover_feedback_3d.h"
#include "interaction/feedback/xp_reward_popup.h"
#include "interaction/interactables/achievement_machine_interactable.h"
#include "interaction/interactables/carry/carry_interactable.h"
#include "interaction/interactables/carry/limited_use_carry_interactable.h"
#include "interaction/interactables/carry/switchable_carry_interactable.h"
#include "interaction/interactables/carry/two_stage_carry_interactable.h"
#include "interaction/interactables/event_station_interactable.h"
#include "interaction/interactables/interactable.h"
#include "interaction/interactables/machines/carrier_exchange_station.h"
#include "interaction/interactables/machines/carrier_load_interactable.h"
#include "interaction/interactables/machines/collector_pickup.h"
#include "interaction/interactables/machines/drone_dock_interactable.h"
#include "interaction/interactables/machines/hand_over_station.h"
#include "interaction/interactables/machines/loadable_station_interactable.h"
#include "interaction/interactables/machines/producer_collect_interactable.h"
#include "interaction/interactables/machines/stack_interactable.h"
#include "interaction/interactables/money_collect_station.h"
#include "interaction/interactables/simple_interactables.h"
#include "interaction/interactables/station_interactable.h"
#include "interaction/interactables/task_item_interactable.h"
#include "interaction/outline/mesh_outline.h"
#include "interaction/tools/click_hit_tool.h"
#include "interaction/tools/held_object_dropper.h"
#include "interaction/tools/hold_to_throw.h"
#include "interaction/tools/look_highlighter.h"
#include "interaction/tools/look_placement_marker.h"
#include "interaction/tools/movement_lock_relay.h"
#include "interaction/weapons/ammo_label.h"
#include "interaction/weapons/gun.h"
#include "interaction/weapons/shot_effects.h"
#include "interaction/weapons/weapon_bob.h"
#include "interaction/weapons/weapon_data.h"
#include "interaction/weapons/weapon_sway.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterInteractionTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<HoverFeedback3D>("HoverFeedback3D");
    // Comes ahead of PlayerInteractionController, which names it as its base in the next entry.
    RegisterType<PlayerViews>("PlayerViews");
    RegisterType<PlayerInteractionController, PlayerViews>("PlayerInteractionController");
    RegisterType<TaggedObjectInteractor>("TaggedObjectInteractor");
    // Root of the longest chains in the list. StackInteractable, for example, reaches it through
    // CarryInteractable and Interactable, so those three entries must come before its own, in the
    // order Usable, Interactable, CarryInteractable.
    RegisterType<Usable>("Usable");
    RegisterType<Interactable, Usable>("Interactable");
    // StationInteractable::Describe lists only what that class adds. The id, prompt and state
    // fields are described by Usable, which is why the base is named here along with the class.
    RegisterType<StationInteractable, Usable>("StationInteractable");
    RegisterType<AchievementMachineInteractable, Interactable>("AchievementMachineInteractable");
    RegisterType<MultiStateInteractable, Interactable>("MultiStateInteractable");
    RegisterType<OnOffInteractable, Interactable>("OnOffInteractable");
    RegisterType<ConditionalPromptInteractable, Interactable>("ConditionalPromptInteractable");
    RegisterType<OneShotInteractable, Interactable>("OneShotInteractable");
    RegisterType<EventInteractable, Interactable>("EventInteractable");
    // The strings are literals and do not follow when a class is renamed in the code. Each one
    // here equals its class name, so a rename has to decide about both.
    RegisterType<TaskItemInteractable, Interactable>("TaskItemInteractable");
    // Must stay below Interactable and above the carry classes: three follow directly, and two
    // more, for the carrier and the stack, come further down.
    RegisterType<CarryInteractable, Interactable>("CarryInteractable");
    RegisterType<LimitedUseCarryInteractable, CarryInteractable>("LimitedUseCarryInteractable");
    RegisterType<SwitchableCarryInteractable, CarryInteractable>("SwitchableCarryInteractable");
    RegisterType<TwoStageCarryInteractable, CarryInteractable>("TwoStageCarryInteractable");
    RegisterType<ClickHitTool>("ClickHitTool");
    RegisterType<HeldObjectDropper>("HeldObjectDropper");
    RegisterType<MovementLockRelay>("MovementLockRelay");
    RegisterType<XpRewardPopup>("XpRewardPopup");
    // Names no base, as MeshOutline derives straight from Behaviour. ClickHitTool,
    // HeldObjectDropper and HoldToThrow are entered in the same way for the same reason.
    RegisterType<MeshOutline>("MeshOutline");
    RegisterType<CarrierLoadInteractable, CarryInteractable>("CarrierLoadInteractable");
    RegisterType<StackInteractable, CarryInteractable>("StackInteractable");
    RegisterType<CollectorPickupInteractable, Interactable>("CollectorPickupInteractable");
    RegisterType<DroneDockInteractable, Interactable>("DroneDockInteractable");
    RegisterType<LoadableStationInteractable, Interactable>("LoadableStationInteractable");
    RegisterType<ProducerCollectInteractable, Interactable>("ProducerCollectInteractable");
    // First of the entries built on StationInteractable. They are spread over the lines down to
    // HandOverStation, with LookHighlighter among them, so moving StationInteractable below this
    // line would break the order for all of them.
    RegisterType<CollectorPickupStation, StationInteractable>("CollectorPickupStation");
    RegisterType<CarrierExchangeStation, StationInteractable>("CarrierExchangeStation");
    RegisterType<EventStationInteractable, StationInteractable>("EventStationInteractable");
    RegisterType<LookHighlighter>("LookHighlighter");
    RegisterType<MoneyCollectStation, StationInteractable>("MoneyCollectStation");
    RegisterType<HandOverStation, StationInteractable>("HandOverStation");
    RegisterType<HoldToThrow>("HoldToThrow");
    RegisterType<LookPlacementMarker>("LookPlacementMarker");
    // WeaponData and WeaponBase head two separate chains. GunData extends the first and Gun the
    // second, so each pair has its own order to keep and neither depends on the other.
    RegisterType<WeaponData>("WeaponData");
    RegisterType<GunData, WeaponData>("GunData");
    RegisterType<WeaponBase>("WeaponBase");
    RegisterType<Gun, WeaponBase>("Gun");
    RegisterType<WeaponMarker>("WeaponMarker");
    RegisterType<AmmoLabel>("AmmoLabel");
    RegisterType<ViewRecoil>("ViewRecoil");
    RegisterType<MuzzleFlash>("MuzzleFlash");
    RegisterType<ShellEjector>("ShellEjector");
    RegisterType<BulletTracer>("BulletTracer");
    RegisterType<WeaponBobSettings>("WeaponBobSettings");
    RegisterType<WeaponBob>("WeaponBob");
    RegisterType<WeaponSwaySettings>("WeaponSwaySettings");
    RegisterType<WeaponSway>("WeaponSway");
}

}  // namespace cw
