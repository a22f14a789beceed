#include "platform/scene/log.h"
#include "platform/storage/committed_files.h"
#include "support/faulty_file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <unistd.h>

namespace cw {
namespace {

using Outage = FaultyFileSystem::Outage;
using Pair = std::pair<std::optional<std::string>, std::optional<std::string>>;

/// A file of a commit is written "w7" or "p7", for the world and the preferences of generation 7.
std::optional<std::int64_t> ReadGeneration(std::string_view text)
{
    if (text.size() < 2 || (text[0] != 'w' && text[0] != 'p'))
        return std::nullopt;
    std::int64_t generation = 0;
    for (const char digit : text.substr(1)) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        generation = generation * 10 + (digit - '0');
    }
    return generation;
}

CommittedFiles::Commit CommitOf(std::int64_t generation)
{
    return {generation, Format("w{}", generation), Format("p{}", generation)};
}

Pair PairOf(std::int64_t generation)
{
    return {Format("w{}", generation), Format("p{}", generation)};
}

struct RunOptions {
    int failAfter = -1;  ///< The last commit fails for good after that many file operations.
    bool keepBackups = false;
};

class CommittedFilesTest : public testing::Test {
protected:
    std::filesystem::path folder = MakeFolder();
    FaultyFileSystem files;

    ~CommittedFilesTest() override { std::filesystem::remove_all(folder); }

    static std::filesystem::path MakeFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "committed-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("no temporary folder");
        return name;
    }

    /// Opens the folder as a new run would, and makes each commit in turn, each to the end or to the first failure.
    CommittedFiles::Opened Run(const std::vector<CommittedFiles::Commit>& commits, RunOptions options = {})
    {
        CommittedFiles committed(files, folder);
        CommittedFiles::Opened opened = committed.Open(ReadGeneration, ReadGeneration, true);
        if (options.keepBackups)
            committed.KeepBackups();
        for (std::size_t index = 0; index < commits.size(); ++index) {
            if (options.failAfter >= 0 && index + 1 == commits.size())
                files.FailAfter(options.failAfter, Outage::ForGood);
            committed.Submit(commits[index]);
            committed.WaitUntilIdle();
        }
        files.Repair();
        return opened;
    }

    CommittedFiles::Opened Run(std::initializer_list<std::int64_t> generations, RunOptions options = {})
    {
        std::vector<CommittedFiles::Commit> commits;
        for (const std::int64_t generation : generations)
            commits.push_back(CommitOf(generation));
        return Run(commits, options);
    }

    /// A failure for good stands for a crash: nothing after it reaches the disk. From an empty folder, `run` is cut
    /// short after each number of file operations in turn, until one lets the whole of it through, and `check` looks
    /// at what each left.
    void ForEachCrash(const std::function<void(int cut)>& run, const std::function<void(int cut)>& check)
    {
        for (int cut = 0; !testing::Test::HasFatalFailure(); ++cut) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            run(cut);
            const bool wasCut = files.HasFailed();
            check(cut);
            if (!wasCut)
                return;
        }
    }

    Pair Opened()
    {
        CommittedFiles committed(files, folder);
        const CommittedFiles::Opened opened = committed.Open(ReadGeneration, ReadGeneration, true);
        return {opened.world, opened.preferences};
    }
};

TEST_F(CommittedFilesTest, ACrashAtAnyStepOfACommitLeavesTheWholeOfOneCommit)
{
    // A failure for good stands for a crash: nothing after it reaches the disk. The next run then commits on,
    // and is cut short as well.
    for (int first = 0;; ++first) {
        for (int second = 0;; ++second) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            Run({1, 2});
            Run({3}, {.failAfter = first});
            const bool firstWasCut = files.HasFailed();
            const Pair afterFirst = Opened();
            ASSERT_THAT(afterFirst, testing::AnyOf(PairOf(2), PairOf(3))) << first;

            Run({4}, {.failAfter = second});
            const bool secondWasCut = files.HasFailed();
            ASSERT_THAT(Opened(), testing::AnyOf(afterFirst, PairOf(4))) << first << ", " << second;
            if (!secondWasCut) {
                EXPECT_EQ(Opened(), PairOf(4));
                break;
            }
            if (!firstWasCut)
                return;
        }
    }
}

TEST_F(CommittedFilesTest, ACrashInTheFirstCommitToWriteAWorldLeavesThePreferencesBeforeIt)
{
    ForEachCrash(
        [&](int cut) {
            Run({{1, std::nullopt, "p1"}, CommitOf(2)}, {.failAfter = cut});
        },
        [&](int cut) { ASSERT_THAT(Opened(), testing::AnyOf(Pair(std::nullopt, "p1"), PairOf(2))) << cut; });
}

TEST_F(CommittedFilesTest, MakesTheWorldsTextOnItsWriterAndCommitsNothingWhenThatFails)
{
    {
        CommittedFiles committed(files, folder);
        committed.Open(ReadGeneration, ReadGeneration, true);
        std::thread::id maker;
        committed.Submit(
            {1, CommittedFiles::WorldText([&] { return maker = std::this_thread::get_id(), "w1"; }), "p1"});
        EXPECT_EQ(committed.LatestWorld(), "w1");
        EXPECT_NE(maker, std::this_thread::get_id());
        EXPECT_THAT(committed.TakeOutcome(), testing::Optional(std::error_code()));

        const auto fail = []() -> std::string { throw std::runtime_error("unprintable"); };
        committed.Submit({2, CommittedFiles::WorldText(fail), "p2"});
        EXPECT_EQ(committed.LatestWorld(), "w1");
        EXPECT_THAT(committed.TakeOutcome(), testing::Optional(testing::Ne(std::error_code())));
    }
    EXPECT_EQ(Opened(), PairOf(1));
}

TEST_F(CommittedFilesTest, TakeTheNewestPairThatOneCommitWroteAndCountOnFromTheNewestFile)
{
    struct Case {
        const char *worldMain, *worldBackup, *preferencesMain, *preferencesBackup;
        Pair opened;
        bool cutShort;
        std::int64_t next;
        /// The main files found damaged, and whether the world was kept aside for pairing with nothing.
        std::size_t damaged = 0;
        bool unpaired = false;
    };
    const std::string limit = Format("{}", std::numeric_limits<std::int64_t>::max());
    const std::string worldAtLimit = "w" + limit, preferencesAtLimit = "p" + limit;
    // One below the limit: the next commit would reach it.
    const std::string nearLimit = Format("{}", std::numeric_limits<std::int64_t>::max() - 1);
    const std::string worldNearLimit = "w" + nearLimit, preferencesNearLimit = "p" + nearLimit;
    const auto none = std::optional<std::string>();
    for (const Case& each : {
             Case{"w5", "w4", "p5", "p4", PairOf(5), false, 6},
             // The commit of 6 had written the world when it stopped.
             Case{"w6", "w5", "p5", "p4", PairOf(5), true, 7},
             Case{"w6", "w5", "p5", "p5", PairOf(5), true, 7},
             // Damage in either main file.
             Case{"w?", "w4", "p5", "p4", PairOf(4), false, 6, 1},
             Case{"w5", "w4", "", "p4", PairOf(4), false, 6, 1},
             // A generation at the limit, or so near it that the commits after it would reach it, is damage too.
             Case{worldAtLimit.c_str(), "w5", preferencesAtLimit.c_str(), "p5", PairOf(5), false, 6, 2},
             Case{worldNearLimit.c_str(), "w5", preferencesNearLimit.c_str(), "p5", PairOf(5), false, 6, 2},
             // Files from before commits count as generation 0, and pair with each other.
             Case{"w0", nullptr, "p0", nullptr, PairOf(0), false, 1},
             // With no world at all, the preferences stand alone; and so they do when the first world to be written
             // was cut short before them.
             Case{nullptr, nullptr, "p3", "p2", {none, "p3"}, false, 4},
             // That world is kept beside them, since its backup may have been lost.
             Case{"w4", nullptr, "p3", "p2", {none, "p3"}, true, 5, 0, true},
             // Nothing pairs: each side takes its newest sound file.
             Case{"w9", "w8", "p3", nullptr, {"w9", "p3"}, false, 10},
         }) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto put = [&](const char* name, const char* text) {
            if (text)
                WriteFile(folder / name, text);
        };
        put("save.json", each.worldMain);
        put("save.backup.json", each.worldBackup);
        put("preferences.json", each.preferencesMain);
        put("preferences.backup.json", each.preferencesBackup);
        CommittedFiles committed(files, folder);
        const CommittedFiles::Opened opened = committed.Open(ReadGeneration, ReadGeneration, true);
        EXPECT_EQ(Pair(opened.world, opened.preferences), each.opened) << each.worldMain;
        EXPECT_EQ(opened.cutShort, each.cutShort) << each.worldMain;
        EXPECT_EQ(committed.NextGeneration(), each.next) << each.worldMain;
        EXPECT_EQ(opened.damaged.size(), each.damaged) << each.worldMain;
        ASSERT_EQ(opened.unpairedWorld.has_value(), each.unpaired) << each.worldMain;
        if (each.unpaired) {
            EXPECT_THAT(opened.unpairedWorld->filename().string(), testing::StartsWith("save.unpaired_"));
            EXPECT_EQ(ReadFile(*opened.unpairedWorld), each.worldMain);
            EXPECT_FALSE(std::filesystem::exists(folder / "save.json"));
        }
    }
}

TEST_F(CommittedFilesTest, ACrashAtAnyStepOfACommitWhileTheBackupsAreKeptLeavesTheWholeOfOneCommit)
{
    ForEachCrash(
        [&](int cut) {
            Run({1, 2});
            Run({3, 4, 5}, {.failAfter = cut, .keepBackups = true});
        },
        [&](int cut) {
            const Pair afterCut = Opened();
            ASSERT_THAT(afterCut, testing::AnyOf(PairOf(4), PairOf(5))) << cut;
            // The next run commits on from that moment, which becomes its backup.
            Run({6});
            EXPECT_EQ(Opened(), PairOf(6)) << cut;
            EXPECT_EQ(ReadFile(folder / "preferences.backup.json"), afterCut.second) << cut;
            EXPECT_FALSE(std::filesystem::exists(folder / "preferences.next.json")) << cut;
        });
}

TEST_F(CommittedFilesTest, KeptBackupsOutlastEveryLaterCommit)
{
    Run({1, 2});
    {
        CommittedFiles committed(files, folder);
        committed.Open(ReadGeneration, ReadGeneration, true);
        committed.KeepBackups();
        for (const std::int64_t generation : {3, 4, 5}) {
            committed.Submit(CommitOf(generation));
            committed.WaitUntilIdle();
        }
    }
    EXPECT_EQ(ReadFile(folder / "save.backup.json"), "w1");
    EXPECT_EQ(ReadFile(folder / "preferences.backup.json"), "p1");
    EXPECT_EQ(Opened(), PairOf(5));
}

}  // namespace
}  // namespace cw
