#include "platform/storage/storage_notices.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace cw {
namespace {

using Topic = StorageNotices::Topic;

TEST(SaveNoticeBoard, ShowsWhatLastsAboveEachPassingNoticeInTurn)
{
    RunningGame game;
    game.Start(2);
    const Ref<Transform> notice = GameObject::Find("/HUD")->transform->Find("Save notice");
    ASSERT_TRUE(notice);
    const Ref<GameObject> panel = notice->gameObject;
    const auto shown = [&] {
        game.Step();
        return panel->ActiveSelf() ? panel->GetComponentInChildren<Text>()->text : "";
    };
    EXPECT_EQ(shown(), "");

    StorageNotices::Post("First.");
    StorageNotices::Post("Second.");
    StorageNotices::Hold(Topic::Folder, "Failing.");
    EXPECT_EQ(shown(), "Failing.\nFirst.");
    game.Run(10);
    EXPECT_EQ(shown(), "Failing.\nSecond.");
    StorageNotices::Clear(Topic::Folder, "Working again.");
    StorageNotices::Clear(Topic::Folder, "Not said: nothing was held.");
    EXPECT_EQ(shown(), "Second.");
    game.Run(10);
    EXPECT_EQ(shown(), "Working again.");
    game.Run(10);
    EXPECT_EQ(shown(), "");
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace cw
