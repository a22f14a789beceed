#include "interaction/interactables/task_item_interactable.h"
#include "interaction/tools/look_placement_marker.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/game_test.h"
#include "world/props/key_sequence_teleporter.h"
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
    game.Run(5.1f);
    player.Type("om");
    player.Type("zoxom");
    player.Type("zo1234567om");
    EXPECT_EQ(trips, 0);
    player.Type("zo1om");
    EXPECT_EQ(trips, 1);
    teleporter->code.clear();
    player.Type("zoom");
    EXPECT_EQ(trips, 1);
}

TEST_F(PlaygroundProps, PitchRisesWithQuickSoundsAndFallsBackInTheQuiet)
{
    const auto chime = game.Add<PitchRampSoundPlayer>("- {components: {AudioSource: {}, PitchRampSoundPlayer: {}}}");
    for (int play = 0; play < 10; ++play) {
        game.Run(0.1f);
        chime->PlayOneShot(Resources::Load<AudioClip>("coin"));
    }
    EXPECT_NEAR(chime->audioSource->pitch, 1.5f, 0.001f);
    game.Run(3);
    EXPECT_NEAR(chime->CurrentPitch(), 1.25f, 0.01f);
    game.Run(3);
    EXPECT_EQ(chime->CurrentPitch(), 1);
}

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
    AudioSystem::Get().started.AddListener(nullptr, [&](Ref<AudioClip> clip) { heard.push_back(clip->Name()); });
    game.Step();
    chime->GetComponent<Interactable>()->Interact();
    EXPECT_THAT(heard, testing::ElementsAre("coin", "coin"));
    EXPECT_NEAR(chime->CurrentPitch(), 1.1f, 1e-5f);
}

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
