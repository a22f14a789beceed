/*
 * Runs the preferences through a real game on a file system that can be told to fail, and compares
 * what is stored with what comes back. Values go in through PlayerPrefs, Storage commits them to a
 * main file, and the former main file becomes the backup. The tests then damage, remove or
 * interrupt those files while the game is down and start it again, expecting either the newest
 * values or the previous ones. The last test skips the game and opens the files directly.
 */
#include "platform/storage/player_prefs.h"

#include "core/save/save_system.h"

#include "platform/storage/preference_store.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_notices.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using Outage = FaultyFileSystem::Outage;

class Preferences : public GameTest {
protected:
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    std::filesystem::path mainFile = game.options.dataFolder / "preferences.json";
    std::filesystem::path backupFile = game.options.dataFolder / "preferences.backup.json";

    // The file system must be in the options before Start, which is when the game picks them up.
    void SetUp() override
    {
        game.options.files = files;
        game.Start();
    }

    // Each call commits one generation, so calling it with 1 and then 2 leaves 2 in the main file
    // and 1 in the backup. Being static, it can also be passed on as a plain function.
    static void StoreCoins(int coins)
    {
        PlayerPrefs::SetInt("coins", coins);
        Storage::Get().CommitAndWait();
    }
};

TEST_F(Preferences, KeepTheirValuesAndTypesOverARestart)
{
    PlayerPrefs::SetInt("int", INT32_MIN);
    PlayerPrefs::SetFloat("whole", 3);
    PlayerPrefs::SetFloat("third", 1.0f / 3);
    // Not a number is refused and leaves the stored third in place, as the check after the restart
    // shows.
    PlayerPrefs::SetFloat("third", NAN);
    PlayerPrefs::SetString("text", "\"é\"\n");
    // This value is not read back. It is here because one string that is not valid UTF-8 must not
    // cost the other preferences their place in the file.
    PlayerPrefs::SetString("not UTF-8", "\xff");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    game.Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("int"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3);
    // A whole float can be read as an integer, so the default of -1 is not used.
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "\"é\"\n");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(Preferences, AThousandFlushesInAFrameReachTheDiskAsOneWrite)
{
    for (int coin = 1; coin <= 1000; ++coin) {
        PlayerPrefs::SetInt("coins", coin);
        PlayerPrefs::Save();
    }
    game.Step();
    // The write may land after the step has returned, so this polls, for up to 10000 sleeps of a
    // millisecond, until the file exists.
    for (int waits = 0; !files->Exists(mainFile) && waits < 10000; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THAT(ReadFile(mainFile), HasSubstr("1000"));
    game.Quit();
    // Counted after Quit, so this also proves that quitting writes nothing when nothing has
    // changed since.
    EXPECT_EQ(files->WriteCount(), 1);
}

TEST_F(Preferences, ADamagedFileGivesWayToThePreviousOneAndNeverReplacesIt)
{
    StoreCoins(1);
    StoreCoins(2);
    // Still valid JSON of the same length, with one letter of a key changed, so its syntax gives
    // nothing away and only the digest can tell.
    std::string flippedKey = ReadFile(mainFile);
    flippedKey.replace(flippedKey.find("coins"), 5, "coint");
    for (const std::string& damage :
         {std::string(), std::string("{\"coins\": 2"), std::string("[]"), std::string("{\"coins\": {}}"),
          std::string("{\"coins\": 99999999999}"), std::string("{\"coins\": null}"),
          // Our writer never gives a key twice.
          std::string("{\"coins\": 2, \"coins\": 7}"), flippedKey}) {
        // The file is changed between Quit and Start, so that the running game can neither
        // overwrite the damage nor miss it.
        game.Quit();
        WriteFile(mainFile, damage);
        game.Start();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1) << damage;
        // Taking the warnings out empties the list, so each round counts its own single warning.
        EXPECT_THAT(std::exchange(game.warnings, {}), SizeIs(1));
        // Replaces the damaged main file but must leave the backup at 1. Had the damaged file been
        // moved there, the next round would no longer read 1.
        StoreCoins(3);
    }
    EXPECT_THAT(ReadFile(game.options.dataFolder / "log.txt"), HasSubstr("Warning: "));
}

TEST_F(Preferences, WithoutTheirFileUseThePreviousOne)
{
    StoreCoins(1);
    StoreCoins(2);
    game.Quit();
    std::filesystem::remove(mainFile);
    game.Start();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    EXPECT_THAT(std::exchange(game.warnings, {}), ElementsAre(HasSubstr("missing")));
    StoreCoins(3);
    // With no main file to take its place, the backup keeps its 1 through the commit of 3.
    EXPECT_THAT(ReadFile(backupFile), HasSubstr("\"coins\": 1"));
}

TEST_F(Preferences, ReadEitherKindOfNumberAndTakeAnyOtherKindForDamage)
{
    game.Quit();
    // As a version without a digest wrote them, then damaged.
    const std::string damaged = R"({"money": 5150, "level": 3.0, "half": 2.5, "name": 7, "count": "4"})";
    WriteFile(backupFile, R"({"name": "Pip", "count": 2, "half": "two and a half"})");
    WriteFile(mainFile, damaged);
    game.Start();
    // Whole numbers and floats are interchangeable while no value is lost: 5150 reads as a float
    // and 3.0 as the integer 3. Neither counts as damage.
    EXPECT_EQ(PlayerPrefs::GetFloat("money"), 5150);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_THAT(game.warnings, IsEmpty());

    // Without a digest, damage shows only when a value is read as the wrong kind. Each such read
    // falls back to the backup by itself: name 7 gives "Pip" and count "4" gives 2. For half, 2.5
    // is not whole and the backup holds text, so the caller's default is left.
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Pip");
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("half", -1), -1) << "not a whole number, and the previous value is no number";
    EXPECT_THAT(std::exchange(game.warnings, {}), testing::AllOf(SizeIs(3), Each(HasSubstr("damaged"))));
    EXPECT_THAT(StorageNotices::TakeNext(), Optional(HasSubstr("damaged")));
    EXPECT_EQ(StorageNotices::TakeNext(), std::nullopt) << "once";

    std::vector<std::string> setAside;
    for (const auto& entry : std::filesystem::directory_iterator(game.options.dataFolder)) {
        if (entry.path().filename().string().starts_with("preferences.damaged_"))
            setAside.push_back(ReadFile(entry.path()));
    }
    // Three damaged values still lead to a single copy, which holds the file exactly as it was
    // found.
    EXPECT_THAT(setAside, ElementsAre(damaged));
    StoreCoins(1);
    StoreCoins(2);
    EXPECT_THAT(ReadFile(backupFile), HasSubstr("Pip")) << "the damaged file never becomes the backup";
    // After the restart, both the value recovered from the backup and the sound one from the
    // damaged file are in the main file.
    game.Restart();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Pip");
    EXPECT_EQ(PlayerPrefs::GetFloat("money"), 5150);
}

TEST_F(Preferences, SayOnScreenWhileTheyCannotBeWrittenAndWhenTheyCanAgain)
{
    ExpectAnOutageAndItsEndOnScreen(*files, StoreCoins, [&] { return TakeErrors(); });
}

TEST_F(Preferences, SurviveTheFailureOfEachFileOperation)
{
    for (const Outage outage : {Outage::Once, Outage::ForGood}) {
        // Lets one more operation succeed each round before the failure. Failures at 0, 1, 2 and 3
        // are reached and one at 4 is not, so storing and quitting take four operations.
        for (int operation = 0;; ++operation) {
            StoreCoins(1);
            files->FailAfter(operation, outage);
            StoreCoins(2);
            game.Quit();
            files->Repair();
            game.Start();
            if (!files->HasFailed()) {
                EXPECT_EQ(operation, 4);
                break;
            }
            // Quitting tries once more.
            EXPECT_EQ(PlayerPrefs::GetInt("coins"), outage == Outage::Once ? 2 : 1) << operation;
            EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
        }
    }
    // A write cut short at any of these points never leaves a file that loads as damaged.
    EXPECT_THAT(game.warnings, IsEmpty());
}

TEST_F(Preferences, ThousandsOfDamagedFilesLoadOrFallBack)
{
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("items", "wheel,plot");
    StoreCoins(1);
    StoreCoins(2);
    game.Quit();

    const std::string sound = ReadFile(mainFile);
    // The fixed seed gives the same series of damage on every run, so the round number in a
    // failure message can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        WriteFile(mainFile, Damage(sound, random));
        CommittedFiles committed(*files, game.options.dataFolder);
        const CommittedFiles::Opened opened =
            committed.Open(SaveSystem::FileFormat().read, PreferenceStore::ReadGeneration, /*setAside=*/false);
        const PreferenceStore store(committed, opened, /*ownsFolder=*/false);
        // The digest lets no damage through: either it is seen, or the values are all as they were.
        ASSERT_EQ(*store.Find("coins"), PreferenceStore::Value(opened.damaged.empty() ? 2 : 1)) << round;
        // When damage was seen, the values come from the backup, where coins is 1. Otherwise all
        // three must match the second commit.
        if (opened.damaged.empty()) {
            ASSERT_EQ(*store.Find("volume"), PreferenceStore::Value(0.75f)) << round;
            ASSERT_EQ(*store.Find("items"), PreferenceStore::Value("wheel,plot")) << round;
        }
    }
}

}  // namespace
}  // namespace cw
