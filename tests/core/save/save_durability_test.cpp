/*
 * Saves a small farm scene and then damages its files, fails the file operations or kills the
 * process, and starts the game again to see what it loads. The number put into the probes before a
 * save marks that save, so the crates' counts tell which save came back after a start. Between the
 * runs a test ends the game without a last save, changes the disk and enters the farm anew.
 * Outages are set for a given file operation and moved on by one until a round meets no failure,
 * which covers each operation without a fixed number. Warnings, errors and notices gather while
 * the game runs, so tests take or clear them between cases.
 */
#include "core/save/auto_save_controller.h"
#include "core/save/save_test.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage_notices.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace cw {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using Outage = FaultyFileSystem::Outage;

class SaveDurability : public SaveTest {
protected:
    // Gives the gate and the crates the same count, so that a save put together from two moments
    // would show as unequal numbers. It is static so that a test can pass it on as a plain
    // function.
    static void SaveEverythingAs(int count)
    {
        for (const Ref<SaveProbe>& probe : FindObjectsOfType<SaveProbe>())
            probe->count = count;
        SaveSystem::SaveActiveScene();
        // One save on the disk after another, as a slow player makes them: the writer would skip a save that a newer
        // one overtook.
        Storage::Get().Flush();
    }

    /// `text` with `from` put for `to`, as the game would have written it: its digest fits.
    static std::string Rewritten(std::string text, std::string_view from, std::string_view to)
    {
        // Only the first match is changed. An empty result means that the text was not found or
        // that the changed text does not parse; the caller asserts against it, so that a new file
        // layout cannot turn the case into a test of nothing.
        const std::size_t at = text.find(from);
        if (at == std::string::npos)
            return "";
        // Read before the change, because afterwards the digest no longer fits and FromText
        // refuses the text.
        const long long generation = SaveData::FromText(text).value().generation;
        text.replace(at, from.size(), to);
        // Cuts the text at its last generation field, which takes the digest behind it away too,
        // and closes the object again. Without a digest the changed record gets through the
        // reader, and ToText can then work out one that fits.
        const auto stripped = SaveData::FromText(text.substr(0, text.rfind(",\n  \"generation\"")) + "\n}");
        if (!stripped)
            return "";
        SaveData data = *stripped;
        // The digest covers the generation, so it has to be back in place before the text is
        // printed.
        data.generation = generation;
        return data.ToText();
    }

    /// Ends the run as a crash would, without a last save.
    void Abandon()
    {
        // Sealing comes first because quitting saves. Such a save would replace the files that the
        // test is about to look at or damage.
        SaveSystem::Seal();
        game.Quit();
    }

    /// A farm with a crate, saved twice so that the backup holds it too.
    void SaveACrateTwice()
    {
        Enter(Farm);
        SpawnCrate(0);
        SaveEverythingAs(1);
        // From here the main file holds count 2 and the backup count 1, so a crate that loads with
        // 1 came from the backup.
        SaveEverythingAs(2);
    }

    /// For a child process. Writes a byte to `report` once its first save is on the disk.
    [[noreturn]] void SaveForEver(int report)
    {
        constexpr int SecondsAnOrphanLives = 60;
        // The default action of SIGALRM ends the process, so a child whose parent stopped before
        // killing it does not go on saving without end.
        alarm(SecondsAnOrphanLives);
        Enter(Farm);
        for (bool first = true;; first = false) {
            // Goes on from the count that was loaded, which makes the counts rise from one child
            // to the next: after a start that finds 57, the first save carries 58.
            const int next = Probe("Gate")->count + 1;
            SaveEverythingAs(next);
            // Both keys change before the one Save, so a commit holds them with equal values.
            // Unequal values after a start would mean that half a commit was read.
            PlayerPrefs::SetInt("left", next);
            PlayerPrefs::SetInt("right", next);
            PlayerPrefs::Save();
            game.Step();
            if (first)
                Storage::Get().Flush();
            // The parent waits for this byte before it starts its clock. If it cannot be sent the
            // child leaves by _exit, which skips the exit handlers and static destructors that
            // fork copied from the test process.
            if (first && write(report, "!", 1) != 1)
                _exit(1);
        }
    }
};

TEST_F(SaveDurability, ADamagedFileGivesWayToTheBackupAndNeverReplacesIt)
{
    SaveACrateTwice();
    for (const char* damage : {"", "null", "[]", "{\"version\": 2, \"scenes\": [", "{\"scenes\": 3}"}) {
        Abandon();
        WriteFile(mainFile, damage);
        Enter(Farm);
        // Each round also checks the one before it. Had the save with count 3 moved the damaged
        // file or itself into the backup, this start would not find count 1.
        EXPECT_THAT(CrateCounts(), ElementsAre(1)) << damage;
        EXPECT_TRUE(WasWarnedOfDamage());
        SaveEverythingAs(3);
    }

    Abandon();
    WriteFile(mainFile, "?");
    WriteFile(backupFile, "?");
    // With neither file readable the farm still opens, as a world in which no crate was ever
    // spawned.
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), IsEmpty());
}

// The main file parses and its digest fits, yet one record cannot be applied: a prefab key the
// game does not know, or a number with a letter behind it. What was lost then exists only in the
// older files, so later saves must leave those alone.
TEST_F(SaveDurability, ABackupOutlastsAMainFileThatLostPartOfItsContentsOnTheWayIn)
{
    SaveACrateTwice();
    Abandon();
    const std::string sound = ReadFile(mainFile);
    const std::string soundBackup = ReadFile(backupFile);
    const std::filesystem::path preferences = game.options.dataFolder / "preferences.json";
    const std::filesystem::path preferencesBackup = game.options.dataFolder / "preferences.backup.json";
    const std::string soundPreferences = ReadFile(preferences);
    const std::string soundPreferencesBackup = ReadFile(preferencesBackup);
    // A sound file with sound records, one of which means nothing to this game.
    for (const auto& [damaged, lost] :
         {std::pair{Rewritten(sound, R"("prefabKey": "crate")", R"("prefabKey": "crata")"), "an object"},
          {Rewritten(sound, R"("value": "2")", R"("value": "2x")"), "a saved value"}}) {
        ASSERT_FALSE(damaged.empty());
        // Copies from the case before are removed, so the one found below was made by this start.
        for (const auto& entry : std::filesystem::directory_iterator(game.options.dataFolder)) {
            if (entry.path().filename().string().starts_with("save.unrestored_"))
                std::filesystem::remove(entry.path());
        }
        // The case before went on saving, so all four files are put back as one set, with the
        // world and the preferences from the same commits.
        WriteFile(mainFile, damaged);
        WriteFile(backupFile, soundBackup);
        WriteFile(preferences, soundPreferences);
        WriteFile(preferencesBackup, soundPreferencesBackup);
        Enter(Farm);
        EXPECT_THAT(game.warnings, Contains(HasSubstr("could not be restored")));
        // The notice says what was lost, and where the yard as it was saved is kept for good.
        const std::optional<std::string> notice = StorageNotices::TakeNext();
        ASSERT_THAT(notice, Optional(HasSubstr(Format("could not be restored: {}.", lost))));
        const std::size_t at = notice->find("save.unrestored_");
        ASSERT_NE(at, std::string::npos) << *notice;
        // Cuts the file name out of the notice, the five characters of the ending included. With
        // the name at 10 and its ending at 40, the length is 40 + 5 - 10 = 35.
        const std::filesystem::path copy =
            game.options.dataFolder / notice->substr(at, notice->find(".json", at) + 5 - at);
        EXPECT_EQ(ReadFile(copy), damaged);
        // Otherwise the warning of this case would satisfy the check in the next one.
        game.warnings.clear();
        // Ordinarily the first of these saves would push the loaded main file into the backup, and
        // the second would push count 3 there. The backup has to stay the same to the byte
        // instead.
        SaveEverythingAs(3);
        SaveEverythingAs(4);
        EXPECT_EQ(OnDisk(backupFile), soundBackup);
        // Nor does a visit to another game let it go.
        SaveSystem::SelectSlot(SaveSlot::Guest);
        SaveSystem::SelectSlot(SaveSlot::Own);
        SaveEverythingAs(5);
        SaveEverythingAs(6);
        EXPECT_EQ(OnDisk(backupFile), soundBackup);
        // Nor does the next start, which refreshes the backup, touch the copy.
        Restart();
        SaveEverythingAs(7);
        EXPECT_EQ(OnDisk(copy), damaged);
        Abandon();
    }
}

TEST_F(SaveDurability, AReadableButDamagedFileIsSetAsideAndTheBackupTakesItsPlace)
{
    SaveACrateTwice();
    Abandon();
    const std::string sound = ReadFile(mainFile);
    // Both names are nine characters with their quotes and the JSON stays well formed, so it takes
    // more than a parse to notice the damage.
    const std::string damaged = std::string(sound).replace(sound.find("\"spawned\""), 9, "\"spawnee\"");
    WriteFile(mainFile, damaged);
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), ElementsAre(1));
    EXPECT_TRUE(WasWarnedOfDamage());
    EXPECT_THAT(StorageNotices::TakeNext(), Optional(HasSubstr("damaged")));
    std::vector<std::string> setAside;
    // Only the beginning of the copy's name is known here, so the folder is searched. There must
    // be exactly one copy, with the damaged text unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(mainFile.parent_path())) {
        if (entry.path().filename().string().starts_with("save.damaged_"))
            setAside.push_back(ReadFile(entry.path()));
    }
    EXPECT_THAT(setAside, ElementsAre(damaged));
    SaveEverythingAs(3);
    EXPECT_THAT(CrateCounts(), ElementsAre(3));

    // With only the backup left, that is what loads.
    Abandon();
    // Count 3 went into the main file alone and the backup stayed at 1, so 1 is what loads once
    // the main file is gone.
    std::filesystem::remove(mainFile);
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), ElementsAre(1));
    EXPECT_THAT(game.warnings, Contains(HasSubstr("missing")));
}

TEST_F(SaveDurability, AGenerationThatNoCommitCanFollowIsDamageAndTheCommitBeforeItIsInUse)
{
    const std::filesystem::path preferences = game.options.dataFolder / "preferences.json";
    Enter(Farm);
    SpawnCrate(0);
    for (const int count : {1, 2}) {
        PlayerPrefs::SetInt("coins", count);
        SaveEverythingAs(count);
    }
    Abandon();
    // Both main files at the limit, each with a digest that fits, as a hand would write them.
    constexpr long long Limit = std::numeric_limits<long long>::max();
    SaveData world = SaveData::FromText(ReadFile(mainFile)).value();
    world.generation = Limit;
    WriteFile(mainFile, world.ToText());
    {
        // This store only serves to print the preferences with the generation at the limit. Its
        // files point to a scratch folder, which keeps it off the real ones.
        CommittedFiles scratch(*files, game.options.dataFolder / "scratch");
        CommittedFiles::Opened opened;
        opened.preferences = ReadFile(preferences);
        WriteFile(preferences, PreferenceStore(scratch, opened, false).Serialize(Limit));
    }
    // Shows that the file reads well and really carries the limit, so that the start below refuses
    // it for that and not for a slip in the text.
    ASSERT_EQ(PreferenceStore::ReadGeneration(ReadFile(preferences)), Limit);

    Enter(Farm);
    // World and preferences must go back together: a crate with 1 beside 2 coins would mix two
    // commits.
    EXPECT_THAT(CrateCounts(), ElementsAre(1));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    EXPECT_TRUE(WasWarnedOfDamage());
    // And commits go on from there.
    PlayerPrefs::SetInt("coins", 3);
    SaveEverythingAs(3);
    Restart();
    EXPECT_THAT(CrateCounts(), ElementsAre(3));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_EQ(Storage::Get().Generation(), SaveData::FromText(ReadFile(mainFile)).value().generation);
}

TEST_F(SaveDurability, AWipeCutShortAtAnyOfItsFileOperationsLeavesTheMomentBeforeOrAfterIt)
{
    // There is no upper bound because the number of operations is not known here. If a wipe takes
    // nine, cuts 0 to 8 each stop it at another one, and cut 9 meets no failure and ends the loop.
    for (int cut = 0;; ++cut) {
        std::filesystem::remove_all(game.options.dataFolder);
        Enter(Farm);
        SpawnCrate(0);
        for (const int count : {1, 2}) {
            PlayerPrefs::SetInt("coins", count);
            SaveEverythingAs(count);
        }
        // A failure for good stands for a crash: nothing after it reaches the disk.
        files->FailAfter(cut, Outage::ForGood);
        AutoSaveController::DeleteEverythingAndQuit();
        game.Step();
        const bool wasCut = files->HasFailed();
        // A wipe that failed keeps the game open to try again; the crash ends it here.
        if (game.IsRunning()) {
            ASSERT_TRUE(wasCut);
            Abandon();
        }
        files->Repair();
        game.errors.clear();
        if (!wasCut) {
            for (const auto& entry : std::filesystem::directory_iterator(game.options.dataFolder))
                EXPECT_THAT(entry.path().filename().string(), testing::AnyOf(testing::StartsWith("log"), "in_use.lock"))
                    << "left after the wipe";
        }

        // Twice: what the first start finds, it keeps.
        for (int start = 0; start < 2; ++start) {
            Enter(Farm);
            // Each state needs both halves: no crates beside 2 coins fits neither and fails. The
            // default of -1 keeps a missing key apart from a stored number.
            const bool before = CrateCounts() == std::vector{2} && PlayerPrefs::GetInt("coins", -1) == 2;
            const bool after = CrateCounts().empty() && !PlayerPrefs::HasKey("coins");
            EXPECT_TRUE(before || after) << "cut after " << cut << " operations, start " << start << ": "
                                         << CrateCounts().size() << " crates, " << PlayerPrefs::GetInt("coins", -1)
                                         << " coins";
            // A wipe that met no failure has to have gone through; finding the old state is then
            // not enough.
            EXPECT_TRUE(after || wasCut) << cut;
            Abandon();
        }
        if (!wasCut)
            break;
    }
}

TEST_F(SaveDurability, AWipeThatFailsAtAnyOfItsFileOperationsSaysSoAndGoesThroughWhenTriedAgain)
{
    for (int cut = 0;; ++cut) {
        std::filesystem::remove_all(game.options.dataFolder);
        Enter(Farm);
        SpawnCrate(0);
        PlayerPrefs::SetInt("coins", 1);
        SaveEverythingAs(1);
        Abandon();
        // The damaged main file makes the next start set a copy aside, which gives the wipe one
        // more file to remove.
        WriteFile(mainFile, "?");
        Enter(Farm);
        ASSERT_TRUE(WasWarnedOfDamage());
        // Waits for the writing that the start brought about, so that the count of operations
        // begins with the wipe.
        Storage::Get().Flush();

        files->FailAfter(cut, Outage::ForGood);
        const std::error_code error = SaveSystem::DeleteEverything();
        const bool cutShort = files->HasFailed();
        EXPECT_THAT(TakeErrors(), SizeIs(error ? 1 : 0)) << cut;
        files->Repair();
        if (error) {
            // An error code converts to true when it holds an error, so this demands that the
            // second try succeeds.
            EXPECT_FALSE(SaveSystem::DeleteEverything()) << cut;
        }
        // The damaged file's copy goes last, and only as far as the disk lets it: the wipe is through by then.
        const bool copyLeft = cutShort && !error;
        // The exchange empties the warnings as it hands them over, so a round sees its own only.
        EXPECT_EQ(copyLeft, std::ranges::any_of(std::exchange(game.warnings, {}),
                                                [](const std::string& line) {
                                                    return line.find("could not be removed") != std::string::npos;
                                                }))
            << cut;
        for (const auto& entry : std::filesystem::directory_iterator(game.options.dataFolder)) {
            const std::string name = entry.path().filename().string();
            if (!FileSystem::IsLeftOver(name) && !(copyLeft && name.starts_with("save.damaged_"))) {
                EXPECT_THAT(name, testing::AnyOf(testing::StartsWith("log"), "in_use.lock"))
                    << "left after the wipe cut after " << cut << " operations and tried again";
            }
        }
        Abandon();
        if (!cutShort)
            break;
    }
}

TEST_F(SaveDurability, TheScreenSaysWhileSavingFailsAndWhenItWorksAgain)
{
    Enter(Farm);
    ExpectAnOutageAndItsEndOnScreen(*files, SaveEverythingAs, [&] { return TakeErrors(); });
    // Once the end of the outage has been told, an ordinary save must not bring up another notice.
    SaveEverythingAs(3);
    EXPECT_EQ(StorageNotices::TakeNext(), std::nullopt);
}

TEST_F(SaveDurability, TheFailureOfEachFileOperationIsLoggedAndLeavesAWholeSave)
{
    Enter(Farm);
    SpawnCrate(0);
    for (const Outage outage : {Outage::Once, Outage::ForGood}) {
        for (int operation = 0;; ++operation) {
            // A save with everything working comes first, so there is a whole state with count 1
            // to fall back on when the save with count 2 fails.
            SaveEverythingAs(1);
            files->FailAfter(operation, outage);
            SaveEverythingAs(2);
            Storage::Get().Flush();
            EXPECT_THAT(TakeErrors(), SizeIs(files->HasFailed() ? 1 : 0));
            Abandon();
            files->Repair();
            Enter(Farm);
            EXPECT_FALSE(WasWarnedOfDamage());
            // After a failure at one of the first two operations the backup may be unreadable;
            // from the third on it has to read.
            EXPECT_TRUE(SaveData::FromText(ReadFile(backupFile)) || operation < 2);
            // A save that met a failure must leave count 1 in full, even if only its last
            // operation was hit, and one that met none must give 2.
            EXPECT_THAT(CrateCounts(), ElementsAre(files->HasFailed() ? 1 : 2)) << operation;
            if (!files->HasFailed())
                break;
        }
    }

    files->FailAfter(0, Outage::Once);
    SaveSystem::DeleteSave();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(SaveDurability, AProcessKilledWhileSavingAlwaysLeavesACompleteState)
{
    constexpr int Crates = 20;
    Enter(Farm);
    for (int i = 0; i < Crates; ++i)
        SpawnCrate(0);
    // This is a plain quit, whose save puts the twenty crates on the disk for the children to
    // load. It also ends the game before fork, which carries over only the calling thread.
    game.Quit();

    std::mt19937 random(1);
    for (int round = 0, previous = 0; round < 200; ++round) {
        std::array<int, 2> channel{};
        ASSERT_EQ(pipe(channel.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForEver(channel[1]);
        // While the parent held this end open, a child that died before reporting would leave the
        // read below waiting for good. With it closed the read returns 0 and the check fails.
        close(channel[1]);
        char signal = 0;
        EXPECT_EQ(read(channel[0], &signal, 1), 1);
        close(channel[0]);
        // Spreads the kill over 0 to 3999 microseconds after the report, to hit the writing at
        // different points. The fixed seed repeats the same delays in each run.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        kill(child, SIGKILL);
        // Returns once the child is gone, so that it no longer writes when the parent enters the
        // same folder.
        waitpid(child, nullptr, 0);

        Enter(Farm);
        const int saved = Probe("Gate")->count;
        // The exchange stores the new count and returns the old one. The child reported only after
        // a save was on the disk, so the count must have risen by at least one in each round.
        ASSERT_GT(saved, std::exchange(previous, saved));
        ASSERT_THAT(CrateCounts(), testing::AllOf(SizeIs(Crates), Each(saved)));
        ASSERT_EQ(PlayerPrefs::GetInt("left"), PlayerPrefs::GetInt("right"));
        ASSERT_FALSE(WasWarnedOfDamage());
        Abandon();
    }
}

TEST_F(SaveDurability, ThousandsOfDamagedFilesAreEachSeenOrReadAsWritten)
{
    SaveACrateTwice();
    Abandon();
    const std::string sound = ReadFile(mainFile);
    const std::string soundBackup = ReadFile(backupFile);
    const std::string soundText = SaveData::FromText(sound)->ToText();
    std::mt19937 random(1);
    int seen = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string damaged = Damage(sound, random);
        // The digest lets nothing through: a file that reads at all reads as it was written.
        std::optional<SaveData> read = SaveData::FromText(damaged);
        // Damage may by chance leave a file that still reads. Its content is compared as printed
        // text, so a single changed value would show.
        if (read)
            ASSERT_EQ(read->ToText(), soundText) << round;
        else
            ++seen;
        // And a game started on it takes the backup whenever it must.
        if (round % 50 == 0) {
            WriteFile(mainFile, damaged);
            WriteFile(backupFile, soundBackup);
            Enter(Farm);
            // The main file holds count 2 and the backup 1, so the count shows which was taken.
            // One round in fifty starts a game, 60 in all, as a start costs more than a read.
            ASSERT_THAT(CrateCounts(), ElementsAre(read ? 2 : 1)) << round;
            Abandon();
            WriteFile(mainFile, sound);
        }
    }
    // Without this the test would also pass if Damage left the text as it was.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace cw
