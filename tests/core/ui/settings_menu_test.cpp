/*
 * Checks that stored settings survive a restart, that unusable ones are passed over, and that the
 * menu finds its sliders by name. Values go through PlayerPrefs, and a restart makes the game read
 * them afresh.
 */
#include "core/ui/settings_menu.h"
#include "platform/audio/audio_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"

namespace cw {
namespace {

using Settings = GameTest;

TEST_F(Settings, AStoredVolumeOfZeroIsSilentAndNeitherOverwrittenNorPinned)
{
    game.Start(0);
    FindObjectOfType<SettingsMenu>()->SetVolume(0);
    game.Restart(0);
    player.Click("Open settings");
    EXPECT_FLOAT_EQ(AudioSystem::Get().MasterVolume(), -80);
    // The fallback of 1 tells a stored zero from a missing key.
    EXPECT_EQ(PlayerPrefs::GetFloat("settings.volume", 1), 0);

    player.DragSlider("Volume slider", 1);
    game.Step(2);
    EXPECT_EQ(FindObjectOfType<SettingsMenu>()->volumeSlider->Value(), 1);
    EXPECT_EQ(AudioSystem::Get().MasterVolume(), 0);
}

TEST_F(Settings, NonsenseInTheStoredWindowSettingsIsIgnored)
{
    game.Start();
    PlayerPrefs::SetInt("settings.windowMode", 0);
    PlayerPrefs::SetInt("settings.windowWidth", -5);
    game.Restart(0);
    // The width of -5 is refused and the window gets 1088 by 612, which is 0.85 of 1280 by 720.
    EXPECT_EQ(Screen::Size(), (Vector2Int{1088, 612}));

    PlayerPrefs::SetInt("settings.windowMode", 7);
    game.Restart(0);
    EXPECT_EQ(Screen::Size(), (Vector2Int{1280, 720}));
}

TEST_F(Settings, UnsetSlidersAreFoundByName)
{
    const auto menu = game.Add<SettingsMenu>(R"(
- canvas: {}
  components: {SettingsMenu: {}}
  children: [{name: Volume slider, prefab: ui/slider}]
)");
    game.Step();
    EXPECT_EQ(menu->volumeSlider->Value(), 0.75f);
    // There is no sensitivity slider among the children, and the call has to cope with that.
    menu->OnSensitivityChanged();
}

}  // namespace
}  // namespace cw
