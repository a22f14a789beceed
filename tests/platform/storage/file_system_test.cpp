/*
 * Tests replacing a file from several threads at once, and the lock that keeps a data folder to
 * one game. The lock tests run a whole game and create a second FolderLock on the same folder to
 * see what another comer would meet. The last one goes through a table of lock troubles and, for
 * each, follows the game from its start through a commit of the preferences to its end.
 */
#include "platform/storage/file_system.h"

#include "platform/storage/player_prefs.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_notices.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"

#include <thread>

namespace cw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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
            // Each writer has a letter and a length of its own, such as 1002 times 'c' for writer
            // 2, so a file mixed from two writers shows as unlike letters.
            const std::string contents(1000 + writer, static_cast<char>('a' + writer));
            for (int i = 0; i < 200; ++i)
                failures += disk->Replace(file, contents) ? 1 : 0;
        });
    }
    // Destroying a jthread joins it, so from here on no writer touches the count or the file.
    writers.clear();
    EXPECT_EQ(failures, 0);
    const std::string last = ReadFile(file);
    EXPECT_EQ(last, std::string(last.size(), last.at(0)));
    // The one entry is shared.json itself; a temporary file left by a writer would add to it.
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

/// The system answers the lock calls so while it lives.
class SimulatedLockFaults {
public:
    // The faults are set through a static function, not on one lock, so they reach the lock that
    // the game makes while it starts. The destructor must clear them, or they would carry over
    // into later locks.
    explicit SimulatedLockFaults(FolderLock::Faults faults) { FolderLock::SimulateFaults(faults); }
    ~SimulatedLockFaults() { FolderLock::SimulateFaults(std::nullopt); }
    SimulatedLockFaults(const SimulatedLockFaults&) = delete;
    SimulatedLockFaults& operator=(const SimulatedLockFaults&) = delete;
};

TEST_F(Files, AreSavedUnlessAnotherRunningCopyOfTheGameHoldsThem)
{
    const std::filesystem::path lockFile = folder / "in_use.lock";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        FolderLock::Faults faults;
        const char* warning = nullptr;  ///< What the log says, if anything.
        const char* notice = nullptr;   ///< What the screen says until the game ends, if anything.
        bool keepsOthersOut = false;
        /// What a second lock of the folder meets, when it is not the lock of the game that runs.
        std::optional<FolderLock::Outcome> forAnother;
    };
    const std::vector<Case> cases{
        {.what = "a stale lock that the player may read but not write",
         .prepare = [&] { WriteFile(lockFile, ""); },
         .faults = {.openForWriting = std::make_error_code(std::errc::permission_denied)},
         .keepsOthersOut = true},
        {.what = "a lock that is a folder",
         .prepare = [&] { std::filesystem::create_directory(lockFile); },
         .keepsOthersOut = true},
        {.what = "a lock that is a link to nowhere",
         .prepare = [&] { std::filesystem::create_symlink(folder / "gone" / "in_use.lock", lockFile); },
         .warning = "cannot be locked",
         .forAnother = FolderLock::Outcome::Unlockable},
        {.what = "a network folder without locks",
         .faults = {.lock = std::make_error_code(std::errc::no_lock_available)},
         .warning = "cannot be locked"},
        {.what = "a lock call that the folder does not support",
         .faults = {.lock = std::make_error_code(std::errc::operation_not_supported)},
         .warning = "cannot be locked"},
        {.what = "a read-only folder",
         .faults = {.openForWriting = std::make_error_code(std::errc::read_only_file_system)},
         .warning = "refuses new files",
         .notice = "Progress may not be saved: the data folder cannot be written to."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::filesystem::create_directories(folder);
        if (each.prepare)
            each.prepare();
        {
            // The faults cover the start alone; the commit and the second lock further down have
            // to meet the real folder.
            const SimulatedLockFaults faults(each.faults);
            game.Start();
        }
        EXPECT_TRUE(Storage::Get().OwnsFolder());
        if (each.notice)
            EXPECT_THAT(StorageNotices::Held(), ElementsAre(each.notice));
        else
            EXPECT_THAT(StorageNotices::Held(), IsEmpty());
        // The exchange empties the list as it reads it, so the next case does not see these
        // warnings again.
        if (each.warning)
            EXPECT_THAT(std::exchange(game.warnings, {}), ElementsAre(HasSubstr(each.warning)));
        else
            EXPECT_THAT(std::exchange(game.warnings, {}), IsEmpty());

        PlayerPrefs::SetInt("coins", 7);
        // The file is read next, so the commit must have ended by then. It succeeds even in the
        // read-only case, since that fault was only simulated, and the notice shown at the start
        // is gone afterwards.
        Storage::Get().CommitAndWait();
        EXPECT_THAT(ReadFile(folder / "preferences.json"), HasSubstr("\"coins\""));
        // Saved, so nothing on the screen says otherwise.
        EXPECT_THAT(StorageNotices::Held(), IsEmpty());
        // forAnother decides when it is set, otherwise keepsOthersOut does. The link to nowhere is
        // still there, so a second lock is Unlockable; in the network case the game went on
        // without a lock, and the second one, free of faults, gets Locked.
        EXPECT_EQ(FolderLock(folder).Result(),
                  each.forAnother.value_or(each.keepsOthersOut ? FolderLock::Outcome::TakenByAnother
                                                               : FolderLock::Outcome::Locked));
        game.Quit();
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace cw
