/*
 * Works the settings panel as a player does, from the main menu and as the pause panel, and checks
 * the result in the screen, the sound, the camera and the files. Restarts in between show what was
 * really stored and not just held in memory. The tests of deleting everything compare the data
 * folder before and after, with a disk that fails, with a second holder of the folder, and with
 * files that are not the game's own. The last test trades an old save for a bonus.
 */
#include "core/save/save_system.h"
#include "core/scene_flow/level_progress.h"
#include "core/ui/save_version_notice.h"
#include "economy/wallet/money_wallet.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/rendering/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/backed_up_file.h"
#include "platform/storage/damaged_copies.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "platform/ui/slider.h"
#include "player/camera/orbit_follow_camera.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"

#include <map>

namespace cw {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Gives the slider's own value, which need not be the share of the track that DragSlider takes: a
// sensitivity dragged to 0.5 reads 5.05.
float ShownOn(std::string_view slider)
{
    return GameObject::Find(slider)->GetComponent<Slider>()->Value();
}

// Looks at the folder itself and not into subfolders. The order of the names is not defined, so
// callers must not rely on it.
std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

/// By name, without the log and what a write cut short left behind.
std::map<std::string, std::string> GameFilesIn(const std::filesystem::path& folder)
{
    // Sorted by name, so two snapshots can be compared as a whole: a missing, added or altered
    // file makes them unequal.
    std::map<std::string, std::string> contents;
    for (const std::string& name : NamesIn(folder)) {
        if (!name.starts_with("log") && !FileSystem::IsLeftOver(name))
            contents[name] = ReadFile(folder / name);
    }
    return contents;
}

TEST_F(Playthrough, SettingsTakeEffectAndOutlastARestart)
{
    game.Start(0);
    player.Click("Open settings");
    EXPECT_EQ(Screen::Mode(), WindowMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_NEAR(AudioSystem::Get().MasterVolume(), -2.5f, 0.01f);
    // Just opening the panel must not store a sensitivity the player never chose.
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
    // Entering the level must keep the size the player gave the window, and not go back to 1088 by
    // 612.
    EXPECT_EQ(Screen::Size(), (Vector2Int{900, 600}));
    // The slider runs from 0.1 to 10, so its middle is 0.1 + 0.5 * 9.9 = 5.05.
    EXPECT_NEAR(OrbitFollowCamera::Instance()->LookSensitivity, 5.05f, 0.01f);

    game.Restart(0);
    player.Click("Open settings");
    EXPECT_EQ(Screen::Size(), (Vector2Int{900, 600}));
    EXPECT_TRUE(GameObject::Find("Windowed/Mark"));
    // The volume is a share and the mixer counts in decibels: 20 * log10(0.1) = -20.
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
    // The drag moved the pointer while the game was paused, and none of that may have turned the
    // camera.
    EXPECT_EQ(camera->transform->Forward(), view);
    EXPECT_EQ(camera->LookSensitivity, 10);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);

    // The first press opens the panel and the second closes it.
    player.Press(KeyCode::Escape);
    player.Press(KeyCode::Escape);
    EXPECT_FALSE(player.Shows("Paused"));
    player.Press(KeyCode::Escape);
    player.Click("Main menu");
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
    // In the main menu Escape must not bring up the panel.
    player.Press(KeyCode::Escape);
    EXPECT_FALSE(player.Shows("Volume"));
}

TEST_F(Playthrough, SettingsOpenAsThePausePanelWhenTheWindowLosesFocus)
{
    game.Start(1);
    game.Step();
    player.SetFocus(false);
    // A frame passes in each state, so the game gets to notice the loss of focus before it
    // returns.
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
    // Without money in the wallet, the check for 0 at the end would prove nothing.
    ASSERT_GT(MoneyWallet::Instance()->Money(), 0);
    player.Press(KeyCode::F1);
    player.Click("Open settings");
    player.Click("Windowed");
    player.Click("Delete everything");
    // The question lies over the menu, and the test's player refuses to click what is covered. The
    // exception therefore shows that the player cannot start a level before answering.
    EXPECT_THAT([&] { player.Click("Continue"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
    player.Click("Keep");
    EXPECT_TRUE(SaveSystem::SaveExists());
    EXPECT_EQ(LevelProgress::Instance()->GetContinueLevel(), 2);

    player.Click("Delete everything");
    player.Click("Delete");
    // Deleting ends the game, so the start below has only the folder to go by.
    ASSERT_FALSE(game.IsRunning());

    game.Start(0);
    EXPECT_FALSE(LevelProgress::HasProgress());
    // The window mode chosen above is gone as well, so preferences are deleted along with the
    // save.
    EXPECT_EQ(Screen::Mode(), WindowMode::ExclusiveFullScreen);
    player.Click("Continue");
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 0);
}

TEST_F(Playthrough, SettingsDeleteEverythingTakesTheCopiesKeptBesideTheFilesAndNothingElse)
{
    const std::filesystem::path folder = game.options.dataFolder;
    game.Start(2);
    player.Type(MoneyWallet::Instance()->typedCode);
    game.Quit();
    // Damaged on the disk: the next start sets both aside.
    for (const char* name : {"save.json", "preferences.json"})
        WriteFile(folder / name, "?");
    game.Start(2);
    FileSystem& files = Storage::Get().Files();
    // These two kinds do not come from the damage above, so they are written here, under names
    // from the game's own function.
    for (const std::string_view kind : {UnpairedKind, UnrestoredKind})
        WriteFile(DamagedCopyName(files, folder / "save.json", kind), "{}");
    // The second name begins much like one of the game's copies, and would be lost if deletion
    // went by "save.damaged" alone.
    const std::vector<std::string> others{"notes.txt", "save.damaged_by_hand.json"};
    for (const std::string& name : others)
        WriteFile(folder / name, name);
    // All four copies must be there first, or their absence after the deletion would mean nothing.
    for (const char* copy : {"save.damaged_2", "preferences.damaged_2", "save.unpaired_2", "save.unrestored_2"})
        ASSERT_THAT(NamesIn(folder), Contains(StartsWith(copy)));

    player.Press(KeyCode::F1);
    player.Click("Open settings");
    player.Click("Delete everything");
    player.Click("Delete");
    ASSERT_FALSE(game.IsRunning());
    EXPECT_THAT(NamesIn(folder), Each(AnyOf(StartsWith("log"), "in_use.lock", others[0], others[1])));
    // The check above only limits what may remain. This one demands that both files of the
    // player's are still there, with their contents.
    for (const std::string& name : others)
        EXPECT_EQ(ReadFile(folder / name), name);
}

TEST_F(Playthrough, SettingsDeleteEverythingThatFailsSaysWhyAndCanBeTriedAgain)
{
    const auto files = std::make_shared<FaultyFileSystem>();
    // The file system must be in the options before the start for the game to run on it.
    game.options.files = files;
    game.Start(2);
    player.Type(MoneyWallet::Instance()->typedCode);
    player.Press(KeyCode::F1);
    player.Click("Open settings");
    // Writes still waiting would otherwise land after the snapshot and make the later comparison
    // fail.
    Storage::Get().Flush();
    const std::map<std::string, std::string> kept = GameFilesIn(game.options.dataFolder);
    ASSERT_TRUE(kept.contains("save.json") && kept.contains("preferences.json"));

    // Fails from the very next operation and goes on failing until Repair.
    files->FailAfter(0, FaultyFileSystem::Outage::ForGood);
    player.Click("Delete everything");
    player.Click("Delete");
    ASSERT_TRUE(game.IsRunning());
    EXPECT_TRUE(player.Sees("Your files could not be deleted: the disk is full. You can try again, or quit."));
    // Nothing the game held is left to play on with.
    EXPECT_THAT([&] { player.Click("Continue"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
    // Exactly one error may have been logged, with the system's own words for the reason.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be deleted: No space left on device")));
    // A failed deletion must not leave the folder half emptied.
    EXPECT_EQ(GameFilesIn(game.options.dataFolder), kept);

    files->Repair();
    // The retry starts from the message itself, in the same run of the game.
    player.Click("Try again");
    ASSERT_FALSE(game.IsRunning());
    game.Start(0);
    EXPECT_FALSE(LevelProgress::HasProgress());
    player.Click("Continue");
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 0);
}

TEST_F(Playthrough, SettingsDeleteEverythingInACopyOfTheGameThatDoesNotHoldTheFilesSaysSoUntilTheOtherCloses)
{
    game.Start(2);
    player.Type(MoneyWallet::Instance()->typedCode);
    game.Quit();
    const std::map<std::string, std::string> kept = GameFilesIn(game.options.dataFolder);
    // As a copy of the game that is already running would.
    auto first = std::make_optional<FolderLock>(game.options.dataFolder);
    ASSERT_EQ(first->Result(), FolderLock::Outcome::Locked);

    game.Start(2);
    std::exchange(game.warnings, {});
    player.Press(KeyCode::F1);
    player.Click("Open settings");
    player.Click("Delete everything");
    player.Click("Delete");
    ASSERT_TRUE(game.IsRunning());
    EXPECT_TRUE(player.Sees("Your files could not be deleted: another copy of the game is using the data folder."));
    EXPECT_EQ(GameFilesIn(game.options.dataFolder), kept);
    // The lock is still held, so trying again must refuse again and leave the files as they were.
    player.Click("Try again");
    ASSERT_TRUE(game.IsRunning());
    EXPECT_EQ(GameFilesIn(game.options.dataFolder), kept);

    // The other copy has closed.
    first.reset();
    player.Click("Try again");
    ASSERT_FALSE(game.IsRunning());
    EXPECT_THAT(NamesIn(game.options.dataFolder), Each(AnyOf(StartsWith("log"), "in_use.lock")));
    game.Start(0);
    EXPECT_FALSE(LevelProgress::HasProgress());
}

TEST_F(Playthrough, SettingsOfTheEarlierVersionAreTradedOnceForABonus)
{
    game.Start(2);
    game.Step(2);
    MoneyWallet::Instance()->SetMoney(55);
    // Leaves the mark of an old version in the preferences, for the next start to find.
    PlayerPrefs::SetInt(SaveVersionNotice::OldVersionKey, 1);

    game.Restart(0);
    player.Click("Version notice/Card/Confirm");
    EXPECT_TRUE(SaveSystem::SaveExists());
    player.Click("Continue");
    game.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    // The bonus replaces the old money and is not added to it: 700, not 755. The player also
    // begins at level 1 again, although the old yard was at level 2.
    EXPECT_THAT(player.Read("Purse/Money"), HasSubstr("700"));

    game.Restart(0);
    // The notice must not come back: it would cover this button and make the click throw. A bonus
    // paid twice would show as more than 700.
    player.Click("Continue");
    game.Step();
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 700);
}

}  // namespace
}  // namespace cw
