/*
 * Playthroughs of the main menu: its panels, the links and sliders on them, and the rebinding of
 * keys. They work through the simulated player, which clicks widgets by name and reads their text.
 * What was rebound is checked twice, on the menu at once and again after a restart, when it can
 * come only from storage. The last test goes into the level and back, to show that the menu does
 * not inherit the level's pause.
 */
#include "core/input/key_bindings.h"
#include "core/ui/link_buttons.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/rendering/light.h"
#include "platform/rendering/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/operating_system.h"
#include "support/game_test.h"

namespace cw {
namespace {

TEST_F(Playthrough, MenuOpensOnePanelAtATimeAtAnyWindowSize)
{
    game.Start(0);
    std::vector<std::string> sounds;
    // Added after the start, so the list holds the sounds of what the player does below.
    AudioSystem::Get().started.AddListener(nullptr, [&](Ref<AudioClip> clip) { sounds.push_back(clip->Name()); });

    // Two wide windows and one taller than it is wide, so that the layout is tried in both shapes.
    for (const Vector2Int size : {Vector2Int{1280, 720}, {2560, 1440}, {800, 900}}) {
        Screen::SetResolution(size.x, size.y, WindowMode::Windowed);
        player.Click("Open settings");
        EXPECT_TRUE(player.Sees("Volume"));
        player.Click("Open demonstrations");
        // The settings were not closed by hand: opening another panel has to do it.
        EXPECT_FALSE(player.Shows("Volume"));
        EXPECT_EQ(player.Read("Demonstrations panel"), "Demonstrations");
        player.Click("Demonstrations panel/Close");
        EXPECT_FALSE(GameObject::Find("Demonstrations panel"));
    }
    // Three clicks at each of three sizes make 9, each with one hover before it. Counted here,
    // before the slider and the link add sounds of their own.
    EXPECT_EQ(std::ranges::count(sounds, "ui_hover"), 9);
    EXPECT_EQ(std::ranges::count(sounds, "ui_click"), 9);

    player.DragSlider("Daylight slider", 0.25f);
    EXPECT_NEAR(GameObject::Find("Sun")->GetComponent<Light>()->intensity, 0.25f, 1e-3f);

    std::vector<std::string> opened;
    // Takes the place of the real browser, so that the click is recorded and no page opens.
    ReplaceBrowser([&](std::string_view url) { opened.emplace_back(url); });
    player.Click("Font licence");
    EXPECT_THAT(opened, testing::ElementsAre(ExternalLinkButton::Address));

    player.Click("Quit");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(Playthrough, MenuRebindsKeysAndKeepsThem)
{
    game.Start(0);
    player.Click("Open controls");
    // The list is longer than the panel: each row is scrolled into view before it is read.
    for (const KeyBindings::Binding& binding : KeyBindings::Instance()->bindings) {
        player.Hover(binding.action + "/Key");
        // Compared with the binding itself and not with fixed names, so a new action in the list
        // is covered without a change here.
        EXPECT_EQ(player.Read(binding.action + "/Key"), KeyBindings::GetKeyDisplayName(binding.key));
    }
    EXPECT_THAT(player.Read("FlyInfo"), testing::HasSubstr("log"));
    player.Click("Interact/Key");
    EXPECT_TRUE(player.Sees("Press the new key"));
    player.Press(KeyCode::G);
    EXPECT_EQ(player.Read("Interact/Key"), "G");

    // The click that binds the mouse button lands on the row's own button, and must not start another rebind.
    player.Click("FlyInfo/Key");
    player.Press(KeyCode::Mouse0);
    EXPECT_FALSE(player.Shows("Press the new key"));

    // The bindings are then read anew, so G and the mouse button must have been stored.
    game.Restart(0);
    EXPECT_EQ(KeyBindings::Instance()->GetKeyCode("Interact"), KeyCode::G);
    EXPECT_EQ(KeyBindings::Instance()->GetKeyCode("FlyInfo"), KeyCode::Mouse0);
    player.Click("Open controls");
    EXPECT_EQ(player.Read("Interact/Key"), "G");
    EXPECT_THAT(game.warnings, testing::IsEmpty());
}

TEST_F(Playthrough, RebindingIsCancelledByEscAndRefusesAFixedKeyOrSwapsWithTheActionThatHadIt)
{
    game.Start(0);
    player.Click("Open controls");
    player.Click("Interact/Key");
    player.Press(KeyCode::Escape);
    EXPECT_FALSE(player.Shows("Press the new key"));
    EXPECT_EQ(player.Read("Interact/Key"), "E");
    // The note uses the action's name for the player, "Use", while the widgets and the stored
    // binding go by "Interact".
    EXPECT_EQ(player.Read("Controls panel/Note"), "Use stays on E.");

    // A fixed key, a click included, is refused in words, and the prompt waits on for another.
    player.Click("Interact/Key");
    EXPECT_EQ(player.Read("Key prompt/Card/Note"), "Esc keeps the old key.");
    for (const auto& [key, name] : {std::pair{KeyCode::Tab, "Tab"},
                                    {KeyCode::W, "W"},
                                    {KeyCode::F, "F"},
                                    {KeyCode::UpArrow, "Up"},
                                    {KeyCode::Mouse0, "Left Click"}}) {
        // The row is not clicked again between keys. A refusal that closed the prompt would
        // therefore fail on the next line.
        player.Press(key);
        EXPECT_TRUE(player.Sees("Press the new key")) << name;
        EXPECT_EQ(player.Read("Key prompt/Card/Note"),
                  Format("{} cannot be changed, so Use cannot have it. Press another key, or Esc.", name));
    }
    // Q belongs to Collect, so the two actions trade keys: Interact goes from E to Q and Collect
    // from Q to E. No action is left without a key, and no key serves both.
    player.Press(KeyCode::Q);
    EXPECT_FALSE(player.Shows("Press the new key"));
    EXPECT_EQ(player.Read("Interact/Key"), "Q");
    EXPECT_EQ(player.Read("Collect/Key"), "E");
    EXPECT_EQ(player.Read("Controls panel/Note"), "Use is on Q, and Drop or demolish took its old key, E.");

    // The flyer's keys are apart from the walking ones: W moves it, though walking keeps W to itself.
    player.Click("FlyForward/Key");
    // Another key goes in first, so that W is a real change even if the row showed W to begin
    // with.
    player.Press(KeyCode::UpArrow);
    player.Click("FlyForward/Key");
    player.Press(KeyCode::W);
    EXPECT_EQ(player.Read("FlyForward/Key"), "W");

    game.Restart(0);
    const Ref<KeyBindings> bindings = KeyBindings::Instance();
    EXPECT_EQ(bindings->GetKeyCode("Interact"), KeyCode::Q);
    EXPECT_EQ(bindings->GetKeyCode("Collect"), KeyCode::E);
    EXPECT_EQ(bindings->GetKeyCode("FlyForward"), KeyCode::W);
    EXPECT_THAT(game.warnings, testing::IsEmpty());
}

TEST_F(Playthrough, MenuStillWorksAfterLeavingAPausedLevel)
{
    game.Start(0);
    game.Step();
    // "Continue" is the widget's name. Its label reads "New game" until there is a game to go on
    // with, and changes further down.
    EXPECT_EQ(player.Read("Continue"), "New game");
    player.Click("Continue");
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    // Pauses the level, so that F1 leaves it with time stopped. The time scale has to be back at 1
    // in the menu.
    player.Press(KeyCode::Escape);
    player.Press(KeyCode::F1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_EQ(Time::Scale(), 1);

    player.Click("Open controls");
    player.Click("Jump/Key");
    // Rebinding needs a menu that still responds after the pause, and the level's key hints must
    // then show the new key.
    player.Press(KeyCode::J);
    EXPECT_EQ(player.Read("Jump/Key"), "J");

    EXPECT_EQ(player.Read("Continue"), "Continue");
    player.Click("Continue");
    game.Step();
    EXPECT_TRUE(player.Sees("J jump"));
    player.Press(KeyCode::F1);
    player.Click("Open settings");
    EXPECT_TRUE(player.Sees("Volume"));
}

}  // namespace
}  // namespace cw
