#include "platform/input/input.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"

namespace cw {
namespace {

constexpr const char* Damaged = "The saved yard was damaged on the disk";

TEST_F(Playthrough, ANoticeAboutTheSaveWaitsUntilItHasBeenSeenInPlayAndThePausePanelShowsItAgain)
{
    // A yard saved once, then damaged on the disk.
    game.Start(2);
    game.Run(11);
    game.Quit();
    WriteFile(game.options.dataFolder / "save.json", "{\"scenes\": ");
    game.Start(2);
    game.Step();
    ASSERT_TRUE(player.Sees(Damaged));
    game.warnings.clear();

    // Paused, and then with the game in the background, the player may not be looking.
    player.Press(KeyCode::Escape);
    game.Run(30);
    EXPECT_TRUE(player.Sees(Damaged));
    player.Click("Resume");
    player.SetFocus(false);
    game.Run(30);
    player.SetFocus(true);
    // Leaving the window opened the pause panel again.
    player.Click("Resume");
    EXPECT_TRUE(player.Sees(Damaged));

    // In play, it goes after a few seconds, and can still be read in the pause panel.
    game.Run(7);
    EXPECT_FALSE(player.Shows(Damaged));
    player.Press(KeyCode::Escape);
    EXPECT_TRUE(player.Sees(Damaged));
    player.Click("Resume");
    EXPECT_FALSE(player.Shows(Damaged));
}

}  // namespace
}  // namespace cw
