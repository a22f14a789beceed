/*
 * Feeds key, mouse and focus events to a running game and reads them back through Input. Injected
 * key events wait for a Step, which may take in just some of them, so tests step once for each
 * state they expect.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"
#include "platform/scene/register_type.h"
#include "support/game_test.h"

namespace cw {
namespace {

class InputTest : public GameTest {
    void SetUp() override { game.Start(); }
};

// Joins the key's three flags: "down held" on the frame of a press, "held" after it, "up" on
// release, and empty at rest or while the press is taken.
std::string StateOf(KeyCode key)
{
    return Format("{}{}{}", Input::GetKeyDown(key) ? "down " : "", Input::GetKey(key) ? "held" : "",
                  Input::GetKeyUp(key) ? "up" : "");
}

TEST_F(InputTest, TapsShorterThanAFrameAreAllSeenInOrder)
{
    for (int tap = 0; tap < 2; ++tap) {
        player.KeyDown(KeyCode::E);
        player.KeyUp(KeyCode::E);
    }
    player.KeyDown(KeyCode::E);
    // The key changes state at most once a frame, so five queued events fill five frames and the
    // sixth shows just the hold.
    for (const char* expected : {"down held", "up", "down held", "up", "down held", "held"}) {
        game.Step();
        EXPECT_EQ(StateOf(KeyCode::E), expected);
    }
}

TEST_F(InputTest, ATakenPressIsSeenByNobodyElseUntilItsKeyIsReleased)
{
    Input::TakePress(KeyCode::E);
    player.KeyDown(KeyCode::E);
    game.Step();
    EXPECT_EQ(StateOf(KeyCode::E), "down held") << "a key that was up cannot be taken";

    Input::TakePress(KeyCode::E);
    EXPECT_EQ(StateOf(KeyCode::E), "");
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::IsPressTaken(KeyCode::E));
    player.KeyUp(KeyCode::E);
    player.KeyDown(KeyCode::E);
    // The release of the taken press is swallowed and ends the taking. The new press queued behind
    // it shows one frame later.
    for (const char* expected : {"", "down held"}) {
        game.Step();
        EXPECT_EQ(StateOf(KeyCode::E), expected);
        EXPECT_FALSE(Input::IsPressTaken(KeyCode::E));
    }
}

TEST_F(InputTest, AClickKeepsItsPlaceWhenTheMouseMovesOnInTheSameFrame)
{
    InputSystem::Get().Inject(MouseMoveEvent{{10, 20}});
    player.KeyDown(KeyCode::Mouse0);
    // This move waits for the next frame; merged into the first, it would put the click at 500
    // instead of 10.
    InputSystem::Get().Inject(MouseMoveEvent{{500, 20}});
    game.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition().x, 10);
    game.Step();
    EXPECT_EQ(Input::MousePosition().x, 500);
}

TEST_F(InputTest, ANumberThatIsNoKeyIsNeverPressed)
{
    // Covers both ends of the key range: zero and below, KeyCodeLimit and above.
    for (const int number : {0, -7, KeyCodeLimit, 1 << 30}) {
        player.KeyDown(static_cast<KeyCode>(number));
        game.Step();
        EXPECT_EQ(StateOf(static_cast<KeyCode>(number)), "");
    }
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, KeyboardAxesSwingSmoothlyAndReverseFromRest)
{
    player.KeyDown(KeyCode::D);
    game.Step(1, 0.1f);
    EXPECT_EQ(Input::GetAxisRaw(InputAxis::Horizontal), 1);
    // The axis swings 3 units a second: 0.1 s gives 0.3, and five more steps stop at 1.
    EXPECT_NEAR(Input::GetAxis(InputAxis::Horizontal), 0.3f, 1e-5f);
    game.Step(5, 0.1f);
    EXPECT_EQ(Input::GetAxis(InputAxis::Horizontal), 1);

    player.KeyUp(KeyCode::D);
    player.KeyDown(KeyCode::LeftArrow);
    game.Step(1, 0.1f);
    // Reversing starts again from 0; swinging down from 1 would give 0.7 here.
    EXPECT_NEAR(Input::GetAxis(InputAxis::Horizontal), -0.3f, 1e-5f);
}

TEST_F(InputTest, ALockedCursorStandsStillWhileTheMouseAxesReportForOneFrame)
{
    player.MoveMouseTo({100, 50});
    Cursor::SetLockState(CursorLockMode::Locked);
    player.MoveMouseBy({30, -10});
    // The axes report a tenth of the mouse's movement, even though the locked position does not
    // change.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(InputAxis::MouseX), 3);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(InputAxis::MouseY), -1);
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 50}));
    game.Step();
    EXPECT_EQ(Input::GetAxisRaw(InputAxis::MouseX), 0);
}

// Keeps each pause message in order, so a doubled or missing one shows in the list.
struct PauseWatcher : Behaviour {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST_F(InputTest, LosingFocusReleasesEveryKeyIgnoresTheMouseAndPauses)
{
    RegisterType<PauseWatcher>("PauseWatcher");
    const auto watcher = GameObject::Create("Watcher")->AddComponent<PauseWatcher>();
    player.KeyDown(KeyCode::W);
    game.Step();
    player.SetFocus(false);
    // W gets no KeyUp here: the loss of focus itself releases it, so it does not stay held.
    EXPECT_EQ(StateOf(KeyCode::W), "up");
    player.MoveMouseBy({30, 0});
    EXPECT_EQ(Input::GetAxisRaw(InputAxis::MouseX), 0);
    player.SetFocus(true);
    player.MoveMouseBy({30, 0});
    EXPECT_GT(Input::GetAxisRaw(InputAxis::MouseX), 0);
    EXPECT_THAT(watcher->heard, testing::ElementsAre(true, false));

    player.CloseWindow();
    EXPECT_FALSE(game.IsRunning());
}

}  // namespace
}  // namespace cw
