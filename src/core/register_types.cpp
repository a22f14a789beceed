/*
 * Registers the classes of the core folder with the platform, each under a string that matches its
 * class name. A class whose base is registered here too names that base as a second template
 * argument. RegisterCoreTypes is the way in, and it calls the helper for the save diagnostics and
 * notices partway through its own list. Each class appears once across the two functions.
 */
#include "core/register_types.h"

#include "core/assets/named_asset_registry.h"
#include "core/assets/prefab_registry.h"
#include "core/assets/tool_settings_asset.h"
#include "core/diagnostics/destroy_tracer.h"
#include "core/diagnostics/lifecycle_logger.h"
#include "core/diagnostics/save_debug_tester.h"
#include "core/diagnostics/save_record_inspector.h"
#include "core/effects/camera_zoom.h"
#include "core/effects/retro_screen_effect.h"
#include "core/events/game_event_broadcaster.h"
#include "core/events/game_event_hub.h"
#include "core/events/game_event_listener.h"
#include "core/events/key_triggers.h"
#include "core/events/lifecycle_events.h"
#include "core/events/multi_game_event_listener.h"
#include "core/events/relays.h"
#include "core/flags/all_switches_puzzle.h"
#include "core/flags/cosmetic_unlock.h"
#include "core/flags/object_pair_switch.h"
#include "core/flags/one_shot_prefs_event.h"
#include "core/flags/persistent_trigger_zone.h"
#include "core/flags/prefs_flag_panel_toggle.h"
#include "core/input/key_bindings.h"
#include "core/input/key_caption.h"
#include "core/input/key_rebind_button.h"
#include "core/input/key_rebind_listener.h"
#include "core/lobby/lobby_connection.h"
#include "core/lobby/lobby_session.h"
#include "core/lobby/remote_player_avatar.h"
#include "core/props/blinkers.h"
#include "core/props/decorations.h"
#include "core/props/leash.h"
#include "core/props/rotators.h"
#include "core/save/auto_save_controller.h"
#include "core/save/save_spawn_registry.h"
#include "core/save/save_system.h"
#include "core/save/saveable_behaviour.h"
#include "core/save/saveable_component_set.h"
#include "core/save/saveable_entity.h"
#include "core/scene_flow/level_progress.h"
#include "core/scene_flow/persistent_object_registry.h"
#include "core/scene_flow/scene_controls.h"
#include "core/spawning/clear_zone.h"
#include "core/spawning/spawners.h"
#include "core/ui/cursor_lock_controller.h"
#include "core/ui/feedback_slider.h"
#include "core/ui/link_buttons.h"
#include "core/ui/panel_manager.h"
#include "core/ui/panel_opener.h"
#include "core/ui/random_text_picker.h"
#include "core/ui/save_notice_board.h"
#include "core/ui/save_version_notice.h"
#include "core/ui/settings_menu.h"
#include "core/ui/ui_sound_player.h"
#include "platform/scene/register_type.h"

namespace cw {
namespace {

// None of these four names a base, so the rule that bases come first does not tie this group to
// its place in the list.
void RegisterSaveComponents()
{
    RegisterType<SaveVersionNotice>("SaveVersionNotice");
    RegisterType<SaveNoticeBoard>("SaveNoticeBoard");
    RegisterType<SaveDebugTester>("SaveDebugTester");
    RegisterType<SaveRecordInspector>("SaveRecordInspector");
}

}  // namespace

void RegisterCoreTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<RetroScreenEffectBase>("RetroScreenEffectBase");
    // Both variants name RetroScreenEffectBase, so they have to stay below its line.
    RegisterType<RetroScreenEffect, RetroScreenEffectBase>("RetroScreenEffect");
    RegisterType<RetroScreenEffectLite, RetroScreenEffectBase>("RetroScreenEffectLite");
    // Entries with one template argument, like this one, name no base. The order rule binds them
    // only when a later line names them as its base.
    RegisterType<LifecycleEvents>("LifecycleEvents");
    RegisterType<PanelManager>("PanelManager");
    RegisterType<PanelOpener>("PanelOpener");
    RegisterType<CursorLockController>("CursorLockController");
    RegisterType<FeedbackSlider>("FeedbackSlider");
    RegisterType<KeyBindings>("KeyBindings");
    // The asset and registry classes go through the same call as the behaviours; there is no
    // separate list for them.
    RegisterType<NamedAssetRegistry>("NamedAssetRegistry");
    RegisterType<PrefabRegistry>("PrefabRegistry");
    RegisterType<ToolSettingsAsset>("ToolSettingsAsset");
    RegisterType<SaveSystem>("SaveSystem");
    // This is the base of the next two entries. A new class that derives from it belongs below
    // this line, with SaveableBehaviour as its second argument.
    RegisterType<SaveableBehaviour>("SaveableBehaviour");
    RegisterType<SaveableComponentSet, SaveableBehaviour>("SaveableComponentSet");
    RegisterType<SaveableEntity, SaveableBehaviour>("SaveableEntity");
    RegisterType<AutoSaveController>("AutoSaveController");
    RegisterType<SaveSpawnRegistry>("SaveSpawnRegistry");
    RegisterType<GameEventAsset>("GameEventAsset");
    RegisterType<GameEventBroadcaster>("GameEventBroadcaster");
    RegisterType<GameEventHub>("GameEventHub");
    RegisterType<GameEventListener>("GameEventListener");
    // Despite the likeness in name, this entry gives no base, so it does not depend on the line
    // for GameEventListener.
    RegisterType<MultiGameEventListener>("MultiGameEventListener");
    RegisterType<LevelProgress>("LevelProgress");
    RegisterType<PersistentObjectRegistry>("PersistentObjectRegistry");
    RegisterType<ContinueButton>("ContinueButton");
    RegisterType<DevSceneReloadHotkey>("DevSceneReloadHotkey");
    RegisterType<SceneLoader>("SceneLoader");
    RegisterType<TimeScaleControl>("TimeScaleControl");
    RegisterType<AllSwitchesPuzzle>("AllSwitchesPuzzle");
    RegisterType<CosmeticUnlock>("CosmeticUnlock");
    RegisterType<ObjectPairSwitch>("ObjectPairSwitch");
    RegisterType<OneShotPrefsEvent>("OneShotPrefsEvent");
    RegisterType<PersistentTriggerZone>("PersistentTriggerZone");
    RegisterType<PrefsFlagPanelToggle>("PrefsFlagPanelToggle");
    RegisterType<DestroyTracer>("DestroyTracer");
    RegisterType<LifecycleLogger>("LifecycleLogger");
    RegisterType<KeyRebindListener>("KeyRebindListener");
    RegisterType<KeyCaption>("KeyCaption");
    RegisterType<KeyRebindButton>("KeyRebindButton");
    RegisterType<SettingsMenu>("SettingsMenu");
    // The call stands in for four registrations at this point in the order. A class added to the
    // helper that derives from one listed here needs its base above this call.
    RegisterSaveComponents();
    RegisterType<CameraZoom>("CameraZoom");
    RegisterType<KeyEventTrigger>("KeyEventTrigger");
    RegisterType<TwoStageKeyTrigger>("TwoStageKeyTrigger");
    // EventRelay goes first because A, B and C each name it as their base. Moving any of the three
    // above it would break the order.
    RegisterType<EventRelay>("EventRelay");
    RegisterType<EventRelayA, EventRelay>("EventRelayA");
    RegisterType<EventRelayB, EventRelay>("EventRelayB");
    RegisterType<EventRelayC, EventRelay>("EventRelayC");
    // This one is registered without a base, unlike the three lettered relays above.
    RegisterType<UnityEventRelay>("UnityEventRelay");
    RegisterType<CounterButtonRelay>("CounterButtonRelay");
    RegisterType<ActiveToggleButton>("ActiveToggleButton");
    RegisterType<ObjectShowHide>("ObjectShowHide");
    // From here to StateRotator come the props. They derive straight from Behaviour, which is not
    // given as a base, so they can be reordered among themselves.
    RegisterType<KeywordBlinker>("KeywordBlinker");
    RegisterType<AlternatingBlinker>("AlternatingBlinker");
    RegisterType<BriefFlash>("BriefFlash");
    RegisterType<AnimationClipPlayer>("AnimationClipPlayer");
    RegisterType<LightIntensityRamp>("LightIntensityRamp");
    RegisterType<ProximityMarker>("ProximityMarker");
    RegisterType<NavAgentFollower>("NavAgentFollower");
    RegisterType<LineEndFollower>("LineEndFollower");
    RegisterType<Rotator>("Rotator");
    // Its `stateSource` is an IStateSource, an interface with no Describe of its own and no entry
    // in this list. Only the class that can sit on an object is registered.
    RegisterType<StateRotator>("StateRotator");
    RegisterType<ZoneClearFlag>("ZoneClearFlag");
    RegisterType<StaticInstanceMarker>("StaticInstanceMarker");
    RegisterType<ClearZoneIndicator>("ClearZoneIndicator");
    RegisterType<KeepClearZone>("KeepClearZone");
    RegisterType<PrefabSpawner>("PrefabSpawner");
    RegisterType<DelayedRandomSpawner>("DelayedRandomSpawner");
    RegisterType<PlayerSpawnPoint>("PlayerSpawnPoint");
    RegisterType<UrlOpener>("UrlOpener");
    RegisterType<ExternalLinkButton>("ExternalLinkButton");
    RegisterType<RandomTextPicker>("RandomTextPicker");
    RegisterType<UiSoundPlayer>("UiSoundPlayer");
    // The three lobby classes name no base either. LobbySession looks for its avatar when it
    // starts in a scene, not at registration, so it may stand before RemotePlayerAvatar.
    // LobbyPoseMessage also has a Describe but no entry here: it is never placed in a scene by
    // this code, only turned into JSON and back.
    RegisterType<LobbyConnection>("LobbyConnection");
    RegisterType<LobbySession>("LobbySession");
    RegisterType<RemotePlayerAvatar>("RemotePlayerAvatar");
}

}  // namespace cw
