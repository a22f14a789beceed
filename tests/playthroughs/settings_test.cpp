#include "core/save/save_system.h"
#include "core/scene_flow/level_progress.h"
#include "core/ui/save_version_notice.h"
#include "economy/wallet/money_wallet.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/rendering/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/slider.h"
#include "player/camera/orbit_follow_camera.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::HasSubstr;

float ShownOn(std::string_view slider)
{
    return GameObject::Find(slider)->GetComponent<Slider>()->Value();
}

TEST_F(Playthrough, SettingsTakeEffectAndOutlastARestart)
{
    game.Start(0);
    player.Click("Open settings");
    EXPECT_EQ(Screen::Mode(), WindowMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_NEAR(AudioSystem::Get().MasterVolume(), -2.5f, 0.01f);
    EXPECT_FALSE(PlayerPrefs::HasKey(OrbitFollowCamera::SensitivityKey));

    player.DragSlider("Volume slider", 0.1f);
    player.DragSlider("Sensitivity slider", 0.5f);
    player.Click("Borderless");
    EXPECT_EQ(Screen::Mode(), WindowMode::FullScreenWindow);
    player.Click("Windowed");
    EXPECT_EQ(Screen::Size(), (Vector2Int{1088, 612}));

    // As if the player had dragged the window's corner.
    Screen::SetResolution(900, 600, WindowMode::Windowed);
    player.Click("Continue");
    EXPECT_EQ(Screen::Size(), (Vector2Int{900, 600}));
    EXPECT_NEAR(OrbitFollowCamera::Instance()->LookSensitivity, 5.05f, 0.01f);

    game.Restart(0);
    player.Click("Open settings");
    EXPECT_EQ(Screen::Size(), (Vector2Int{900, 600}));
    EXPECT_TRUE(GameObject::Find("Windowed/Mark"));
    EXPECT_NEAR(AudioSystem::Get().MasterVolume(), -20, 0.05f);
    EXPECT_NEAR(ShownOn("Volume slider"), 0.1f, 0.001f);
    EXPECT_NEAR(ShownOn("Sensitivity slider"), 5.05f, 0.01f);
}

TEST_F(Playthrough, SettingsOpenOnEscapeAndPauseTheLevel)
{
    game.Start(1);
    game.Step();
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);

    player.Press(KeyCode::Escape);
    EXPECT_EQ(Time::Scale(), 0);
    const Ref<OrbitFollowCamera> camera = OrbitFollowCamera::Instance();
    const Vector3 view = camera->transform->Forward();
    player.DragSlider("Sensitivity slider", 1);
    player.Click("Resume");
    EXPECT_EQ(camera->transform->Forward(), view);
    EXPECT_EQ(camera->LookSensitivity, 10);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);

    player.Press(KeyCode::Escape);
    player.Press(KeyCode::Escape);
    EXPECT_FALSE(player.Shows("Paused"));
    player.Press(KeyCode::Escape);
    player.Click("Main menu");
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
    player.Press(KeyCode::Escape);
    EXPECT_FALSE(player.Shows("Volume"));
}

TEST_F(Playthrough, SettingsOpenAsThePausePanelWhenTheWindowLosesFocus)
{
    game.Start(1);
    game.Step();
    player.SetFocus(false);
    game.Step();
    player.SetFocus(true);
    game.Step();
    EXPECT_TRUE(player.Sees("Paused"));
    EXPECT_EQ(Time::Scale(), 0);
    player.Click("Resume");
    EXPECT_FALSE(player.Shows("Paused"));
    EXPECT_EQ(Time::Scale(), 1);

    // The menu has nothing to pause.
    game.Restart(0);
    player.SetFocus(false);
    player.SetFocus(true);
    game.Step();
    EXPECT_FALSE(player.Shows("Paused"));
}

TEST_F(Playthrough, SettingsDeleteEverythingAsksFirstAndLeavesANewGame)
{
    game.Start(2);
    player.Type(MoneyWallet::Instance()->typedCode);
    ASSERT_GT(MoneyWallet::Instance()->Money(), 0);
    player.Press(KeyCode::F1);
    player.Click("Open settings");
    player.Click("Windowed");
    player.Click("Delete everything");
    EXPECT_THAT([&] { player.Click("Continue"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
    player.Click("Keep");
    EXPECT_TRUE(SaveSystem::SaveExists());
    EXPECT_EQ(LevelProgress::Instance()->GetContinueLevel(), 2);

    player.Click("Delete everything");
    player.Click("Delete");
    ASSERT_FALSE(game.IsRunning());

    game.Start(0);
    EXPECT_FALSE(LevelProgress::HasProgress());
    EXPECT_EQ(Screen::Mode(), WindowMode::ExclusiveFullScreen);
    player.Click("Continue");
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 0);
}

TEST_F(Playthrough, SettingsOfTheEarlierVersionAreTradedOnceForABonus)
{
    game.Start(2);
    game.Step(2);
    MoneyWallet::Instance()->SetMoney(55);
    PlayerPrefs::SetInt(SaveVersionNotice::OldVersionKey, 1);

    game.Restart(0);
    player.Click("Version notice/Card/Confirm");
    EXPECT_TRUE(SaveSystem::SaveExists());
    player.Click("Continue");
    game.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_THAT(player.Read("Purse/Money"), HasSubstr("700"));

    game.Restart(0);
    player.Click("Continue");
    game.Step();
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 700);
}

}  // namespace
}  // namespace cw
