/*
 * Tries out a handful of separate props: a teleporter that listens for a typed word, a chime with
 * rising pitch, a counting zone, a door prompt and a placement marker. Most tests describe a small
 * scene in text, act on it through keys, physics or direct calls, and count the events or objects
 * that result. The volume test instead sets up its own application with a recording audio device,
 * because it needs the loudness that reaches a voice.
 */
#include "app/register_types.h"
#include "economy/achievements/activity_counter.h"
#include "interaction/interactables/task_item_interactable.h"
#include "interaction/tools/look_placement_marker.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/type_info.h"
#include "platform/ui/text.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"
#include "support/game_test.h"
#include "world/props/counter_trigger_zone.h"
#include "world/props/key_sequence_teleporter.h"
#include "world/props/look_at_scene_door.h"
#include "world/props/pitch_ramp_sound_player.h"

namespace cw {

namespace {

using PlaygroundProps = GameTest;

TEST_F(PlaygroundProps, TeleporterHearsItsWordAmongOtherKeysButNotAcrossAPause)
{
    const auto teleporter = game.Add<KeySequenceTeleporter>(R"(
- {name: Teleporter, components: {KeySequenceTeleporter: {code: zoom}}}
- prefab: player/player
- prefab: core/key_bindings
)");
    int trips = 0;
    teleporter->onTeleported.AddListener(nullptr, [&] { ++trips; });
    player.Type("zo");
    // The pause of 5.1 s is long enough for the first half of the word to be forgotten.
    game.Run(5.1f);
    player.Type("om");
    // A foreign letter inside the word spoils it, and so do seven digits, while the single digit
    // further down is tolerated.
    player.Type("zoxom");
    player.Type("zo1234567om");
    EXPECT_EQ(trips, 0);
    player.Type("zo1om");
    EXPECT_EQ(trips, 1);
    // With the code cleared, the word that worked before must do nothing.
    teleporter->code.clear();
    player.Type("zoom");
    EXPECT_EQ(trips, 1);
}

TEST_F(PlaygroundProps, PitchRisesWithQuickSoundsAndFallsBackInTheQuiet)
{
    const auto chime = game.Add<PitchRampSoundPlayer>("- {components: {AudioSource: {}, PitchRampSoundPlayer: {}}}");
    // Each play adds 0.05, so ten of them lift the pitch from 1 to 1.5. The gaps of 0.1 s are too
    // short for it to fall back noticeably.
    for (int play = 0; play < 10; ++play) {
        game.Run(0.1f);
        chime->PlayOneShot(Resources::Load<AudioClip>("coin"));
    }
    EXPECT_NEAR(chime->audioSource->pitch, 1.5f, 0.001f);
    // Three quiet seconds take back half of the rise, and three more bring the pitch to exactly 1
    // and no lower.
    game.Run(3);
    EXPECT_NEAR(chime->CurrentPitch(), 1.25f, 0.01f);
    game.Run(3);
    EXPECT_EQ(chime->CurrentPitch(), 1);
}

// An action can be wired with a bare clip or with a clip and a volume. One interaction must run
// both, which the two sounds and the pitch of 1 + 2 x 0.05 show.
TEST_F(PlaygroundProps, BothFormsOfTheRisingChimeCanBeWired)
{
    const auto chime = game.Add<PitchRampSoundPlayer>(R"(
- components:
    AudioSource: {}
    PitchRampSoundPlayer: {}
    Interactable:
      id: bell
      onInteract:
        - {call: PitchRampSoundPlayer.PlayOneShot, with: coin}
        - {call: PitchRampSoundPlayer.PlayOneShotAtVolume, with: {clip: coin, volumeScale: 0.5}})");
    std::vector<std::string> heard;
    // The listener has to be attached before the interaction, since it hears just the sounds that
    // start afterwards.
    AudioSystem::Get().started.AddListener(nullptr, [&](Ref<AudioClip> clip) { heard.push_back(clip->Name()); });
    game.Step();
    chime->GetComponent<Interactable>()->Interact();
    EXPECT_THAT(heard, testing::ElementsAre("coin", "coin"));
    EXPECT_NEAR(chime->CurrentPitch(), 1.1f, 1e-5f);
}

TEST(PitchRampSound, TheWiredVolumeScaleReachesTheVoice)
{
    /// The loudness of each voice as it starts.
    class GainRecorder final : public AudioDevice {
    public:
        explicit GainRecorder(std::vector<float>& gains) : gains(gains) {}
        void Start(int, const AudioClip&, bool, const VoiceMix& mix) override { gains.push_back(mix.gain); }

    private:
        std::vector<float>& gains;
    };

    Application application{{}, 1};
    RegisterAllTypes();
    std::vector<float> gains;
    // The recorder takes the place of a real output and notes the gain of every voice that starts.
    application.Install<AudioSystem>(std::make_unique<GainRecorder>(gains));
    AudioClip clip;
    clip.layers = {{.duration = 1}};
    const auto chime = GameObject::Create("Chime")->AddComponent<PitchRampSoundPlayer>();
    chime->SetAudioSource(chime->gameObject->AddComponent<AudioSource>());

    const ActionInfo* wired = chime->Type().FindAction("PlayOneShotAtVolume");
    // The action is looked up by its name, so make sure that it exists and takes an argument
    // before calling it.
    ASSERT_TRUE(wired && wired->argumentType);
    // The argument is handed over by address and has to stay alive until the call returns.
    const PitchRampSoundPlayer::ScaledOneShot quiet{.clip = clip, .volumeScale = 0.25f};
    chime->PlayOneShot(clip);
    wired->Call(chime.Get(), &quiet);
    application.Step(0.1f);
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_GT(gains[0], 0);
    // The plain sound serves as the measure, so the test holds whatever the normal loudness is.
    EXPECT_FLOAT_EQ(gains[1], gains[0] * 0.25f);
}

// The zone reaches 1 from the origin in each direction. The ball enters, leaves and enters again,
// which makes two. The spark, itself a trigger, and the player add nothing.
TEST_F(PlaygroundProps, TheCounterZoneCountsEveryEntryOfAThingButNeverThePlayer)
{
    const auto zone = game.Add<CounterTriggerZone>(R"(
- {name: Zone, boxCollider: {isTrigger: true, size: [2, 2, 2]}, components: {CounterTriggerZone: {}}}
- components: {ActivityCounter: {}}
- {name: Ball, position: [5, 0, 0], boxCollider: {size: [0.2, 0.2, 0.2]}}
- {name: Spark, position: [5, 0, 5], boxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}}
- prefab: core/key_bindings
- {prefab: player/player, position: [10, 0, 10]})");
    game.Step();
    const auto counter = ActivityCounter::Instance();
    const int before = counter->Count();
    int raised = 0;
    zone->onCounted.AddListener(nullptr, [&] { ++raised; });
    const auto moveTo = [&](std::string_view name, Vector3 at) {
        GameObject::Find(name)->transform->SetPosition(at);
        // Physics needs some time at each position to notice an entry or an exit, so several moves
        // without a pause could be missed.
        game.Run(0.1f);
    };
    for (const Vector3 at : {Vector3{0.5f, 0, 0}, Vector3{5, 0, 0}, Vector3{0, 0, 0.5f}})
        moveTo("Ball", at);
    moveTo("Spark", {0, 0, 0});
    // The player is moved through its motor and not through its transform, unlike the other
    // objects.
    PlayerCharacterController::Instance()->CapsuleMotor->Teleport({0, -0.5f, 0}, Quaternion::Identity);
    game.Run(0.2f);
    EXPECT_EQ(counter->Count() - before, 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(PlaygroundProps, TheDoorOffersItselfOnlyWhileLookedAtFromNearby)
{
    game.Add(R"(
- {name: Eye, position: [0, 1, 0]}
- {name: Door, tag: SceneDoor, position: [0, 1, 3.4], boxCollider: {}}
- {name: Prompt, components: {Text: {}}}
- components: {LookAtSceneDoor: {viewCamera: /Eye, promptText: /Prompt}})");
    const Ref<Text> prompt = GameObject::Find("Prompt")->GetComponent<Text>();
    const Ref<Transform> eye = GameObject::Find("Eye")->transform;
    game.Step();
    EXPECT_THAT(prompt->text, testing::HasSubstr("F"));
    const int scene = SceneManager::ActiveSceneIndex();
    // The key is pressed while the prompt is showing, but the scene must stay the same.
    player.Press(KeyCode::F);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), scene) << "nowhere to go without the hints";
    // The first pass turns the eye aside. The second looks straight at the door but from 4.6 away
    // instead of 3.4, so distance alone must clear the prompt.
    for (const Vector3 away : {Vector3{0, 90, 0}, Vector3{0, 0, 0}}) {
        eye->SetEulerAngles(away);
        eye->SetPosition({0, 1, -1.2f});
        game.Step();
        EXPECT_EQ(prompt->text, "");
    }
}

// The first Place comes before placing has begun and the last after it has ended, so just the
// middle one may leave an item behind.
TEST_F(PlaygroundProps, AMarkerPlacesOnlyWhilePlacing)
{
    const auto table =
        game.Add<LookPlacementMarker>("- {components: {LookPlacementMarker: {marker: Marker, placePrefab: "
                                      "prefabs/creatures/dazed_critter}}, children: [{name: Marker}]}");
    table->Place();
    table->BeginPlacement();
    table->Place();
    table->Place();
    EXPECT_EQ(FindObjectsOfType<TaskItemInteractable>().size(), 1u);
}

}  // namespace

}  // namespace cw
