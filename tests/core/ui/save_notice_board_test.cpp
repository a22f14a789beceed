#include "platform/scene/application.h"
#include "platform/storage/storage_notices.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace cw {
namespace {

using Topic = StorageNotices::Topic;

/// What a panel shows, when it is shown and nothing covers it.
std::string TextOf(const Ref<GameObject>& panel)
{
    return panel->ActiveInHierarchy() ? panel->GetComponentInChildren<Text>()->text : "";
}

TEST(SaveNoticeBoard, ShowsWhatLastsAboveEachNoticeUntilItHasBeenInViewInPlayAndTheyCanBeReadAgain)
{
    RunningGame game;
    game.Start(2);
    const Ref<GameObject> board = GameObject::Find("/HUD")->transform->Find("Save notice")->gameObject;
    const Ref<GameObject> pause =
        GameObject::Find("/Escape menu")->transform->Find("Settings/Settings panel")->gameObject;
    const Ref<GameObject> again = pause->transform->Find("Save notices/Save notice")->gameObject;
    const auto shown = [&] {
        game.Step();
        return TextOf(board);
    };
    EXPECT_EQ(shown(), "");

    StorageNotices::Post("First.");
    StorageNotices::Post("Second.");
    StorageNotices::Hold(Topic::Folder, "Failing.");
    EXPECT_EQ(shown(), "Failing.\nFirst.");
    // Under a panel, and with the game in the background, the player may not be looking.
    pause->SetActive(true);
    game.Run(30);
    EXPECT_EQ(TextOf(again), "Failing.\nFirst.");
    pause->SetActive(false);
    Application::SetPaused(true);
    game.Run(30);
    Application::SetPaused(false);
    // Leaving the window opened the pause panel, which still covers the board.
    ASSERT_TRUE(pause->ActiveInHierarchy());
    EXPECT_EQ(TextOf(again), "Failing.\nFirst.");
    pause->SetActive(false);
    EXPECT_EQ(shown(), "Failing.\nFirst.");
    // In view in play, each has its turn.
    game.Run(7);
    EXPECT_EQ(shown(), "Failing.\nSecond.");
    StorageNotices::Clear(Topic::Folder, "Working again.");
    StorageNotices::Clear(Topic::Folder, "Not said: nothing was held.");
    EXPECT_EQ(shown(), "Second.");
    game.Run(7);
    EXPECT_EQ(shown(), "Working again.");
    game.Run(7);
    EXPECT_EQ(shown(), "");

    // The pause panel keeps the latest of them.
    pause->SetActive(true);
    game.Step();
    EXPECT_EQ(TextOf(again), "Working again.\nSecond.");
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace cw
