#include "platform/storage/file_system.h"

#include "support/faulty_file_system.h"
#include "support/game_test.h"

#include <thread>

namespace cw {
namespace {

class Files : public GameTest {
protected:
    std::filesystem::path folder = game.options.dataFolder;
};

TEST_F(Files, ThatManyWritersReplaceAtOnceEndWholeAndLeaveNothingBehind)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "shared.json";
    const std::shared_ptr<FileSystem> disk = MakeDiskFileSystem();
    std::atomic<int> failures = 0;
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([&, writer] {
            const std::string contents(1000 + writer, static_cast<char>('a' + writer));
            for (int i = 0; i < 200; ++i)
                failures += disk->Replace(file, contents) ? 1 : 0;
        });
    }
    writers.clear();
    EXPECT_EQ(failures, 0);
    const std::string last = ReadFile(file);
    EXPECT_EQ(last, std::string(last.size(), last.at(0)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(Files, BelongToOneGameAtATimeAndLeftoversGoAtTheStart)
{
    std::filesystem::create_directories(folder);
    WriteFile(folder / "save.json.tmp", "cut short");
    WriteFile(folder / "save.json.0123456789abcdef-1.part", "cut short");
    game.Start();
    EXPECT_FALSE(std::filesystem::exists(folder / "save.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "save.json.0123456789abcdef-1.part"));
    EXPECT_FALSE(FolderLock(folder).Held());
    game.Quit();
    EXPECT_TRUE(FolderLock(folder).Held());
}

}  // namespace
}  // namespace cw
