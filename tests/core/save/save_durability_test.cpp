#include "core/save/save_test.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage_notices.h"

#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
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
using Json = nlohmann::ordered_json;

/// What the file says in a field, as far as its reader cares. Counts are whole numbers that fit an int. The members of
/// positions, turns and sizes are fractional, and a fractional number that is not finite is written as a text.
enum class ValueKind { Count, Fraction, Other };

ValueKind KindOf(const Json& value, std::string_view field)
{
    static const std::set<std::string_view> countFields{"version", "buildIndex"};
    static const std::set<std::string_view> vectorMembers{"x", "y", "z", "w"};
    static const std::set<std::string> notFinite{"nan", "-nan", "inf", "-inf"};
    if (countFields.contains(field))
        return value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                       value <= std::numeric_limits<int>::max()
                   ? ValueKind::Count
                   : ValueKind::Other;
    if (vectorMembers.contains(field) &&
        (value.is_number() || (value.is_string() && notFinite.contains(value.get_ref<const std::string&>()))))
        return ValueKind::Fraction;
    return ValueKind::Other;
}

/// Whether the two hold the same fields, in the same places, with values of the same kinds.
bool SameShape(const Json& a, const Json& b, std::string_view field = {})
{
    const ValueKind kind = KindOf(a, field);
    if (kind != ValueKind::Other || KindOf(b, field) != ValueKind::Other)
        return kind == KindOf(b, field);
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object())
        return std::ranges::equal(a.items(), b.items(), [](const auto& x, const auto& y) {
            return x.key() == y.key() && SameShape(x.value(), y.value(), x.key());
        });
    return !a.is_array() || std::ranges::equal(a, b, [](const Json& x, const Json& y) { return SameShape(x, y); });
}

class SaveDurability : public SaveTest {
protected:
    static void SaveEverythingAs(int count)
    {
        for (const Ref<SaveProbe>& probe : FindObjectsOfType<SaveProbe>())
            probe->count = count;
        SaveSystem::SaveActiveScene();
    }

    /// Ends the run as a crash would, without a last save.
    void Abandon()
    {
        SaveSystem::Seal();
        game.Quit();
    }

    /// A farm with a crate, saved twice so that the backup holds it too.
    void SaveACrateTwice()
    {
        Enter(Farm);
        SpawnCrate(0);
        SaveEverythingAs(1);
        SaveEverythingAs(2);
    }

    /// For a child process. Writes a byte to `report` once its first save is on the disk.
    [[noreturn]] void SaveForEver(int report)
    {
        constexpr int SecondsAnOrphanLives = 60;
        alarm(SecondsAnOrphanLives);
        Enter(Farm);
        for (bool first = true;; first = false) {
            const int next = Probe("Gate")->count + 1;
            SaveEverythingAs(next);
            PlayerPrefs::SetInt("left", next);
            PlayerPrefs::SetInt("right", next);
            PlayerPrefs::Save();
            game.Step();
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
        EXPECT_THAT(CrateCounts(), ElementsAre(1)) << damage;
        EXPECT_TRUE(WasWarnedOfDamage());
        SaveEverythingAs(3);
    }

    Abandon();
    WriteFile(mainFile, "?");
    WriteFile(backupFile, "?");
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), IsEmpty());
}

TEST_F(SaveDurability, ABackupOutlastsAMainFileThatLostPartOfItsContentsOnTheWayIn)
{
    SaveACrateTwice();
    Abandon();
    const std::string sound = ReadFile(mainFile);
    const std::string soundBackup = ReadFile(backupFile);
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = sound;
        const size_t at = text.find(from);
        return at == std::string::npos ? "" : text.replace(at, from.size(), to);
    };
    // Sound JSON and sound records, with a value that means nothing.
    for (const std::string& damaged : {replaced(R"("prefabKey": "crate")", R"("prefabKey": "crata")"),
                                       replaced(R"("value": "2")", R"("value": "2x")")}) {
        ASSERT_FALSE(damaged.empty());
        WriteFile(mainFile, damaged);
        WriteFile(backupFile, soundBackup);
        Enter(Farm);
        EXPECT_THAT(game.warnings, Contains(HasSubstr("could not be restored")));
        EXPECT_THAT(StorageNotices::TakeNext(), Optional(HasSubstr("could not be restored")));
        game.warnings.clear();
        SaveEverythingAs(3);
        SaveEverythingAs(4);
        EXPECT_EQ(ReadFile(backupFile), soundBackup);
        // Nor does a visit to another game let it go: the main file read again afterwards is the one that lost.
        SaveSystem::SelectSlot(SaveSlot::Guest);
        SaveSystem::SelectSlot(SaveSlot::Own);
        SaveEverythingAs(5);
        SaveEverythingAs(6);
        EXPECT_EQ(ReadFile(backupFile), soundBackup);
        Abandon();
    }
}

TEST_F(SaveDurability, AReadableButDamagedFileIsSetAsideAndTheBackupTakesItsPlace)
{
    SaveACrateTwice();
    Abandon();
    const std::string sound = ReadFile(mainFile);
    const std::string damaged = std::string(sound).replace(sound.find("\"spawned\""), 9, "\"spawnee\"");
    WriteFile(mainFile, damaged);
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), ElementsAre(1));
    EXPECT_TRUE(WasWarnedOfDamage());
    EXPECT_THAT(StorageNotices::TakeNext(), Optional(HasSubstr("damaged")));
    std::vector<std::string> setAside;
    for (const auto& entry : std::filesystem::directory_iterator(mainFile.parent_path())) {
        if (entry.path().filename().string().starts_with("save.damaged_"))
            setAside.push_back(ReadFile(entry.path()));
    }
    EXPECT_THAT(setAside, ElementsAre(damaged));
    SaveEverythingAs(3);
    EXPECT_THAT(CrateCounts(), ElementsAre(3));

    // With only the backup left, that is what loads.
    Abandon();
    std::filesystem::remove(mainFile);
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), ElementsAre(1));
    EXPECT_THAT(game.warnings, Contains(HasSubstr("missing")));
}

TEST_F(SaveDurability, TheScreenSaysWhileSavingFailsAndWhenItWorksAgain)
{
    Enter(Farm);
    ExpectAnOutageAndItsEndOnScreen(*files, SaveEverythingAs, [&] { return TakeErrors(); });
    SaveEverythingAs(3);
    EXPECT_EQ(StorageNotices::TakeNext(), std::nullopt);
}

TEST_F(SaveDurability, TheFailureOfEachFileOperationIsLoggedAndLeavesAWholeSave)
{
    Enter(Farm);
    SpawnCrate(0);
    for (const Outage outage : {Outage::Once, Outage::ForGood}) {
        for (int operation = 0;; ++operation) {
            SaveEverythingAs(1);
            files->FailAfter(operation, outage);
            SaveEverythingAs(2);
            EXPECT_THAT(TakeErrors(), SizeIs(files->HasFailed() ? 1 : 0));
            Abandon();
            files->Repair();
            Enter(Farm);
            EXPECT_FALSE(WasWarnedOfDamage());
            EXPECT_TRUE(SaveData::FromText(ReadFile(backupFile)) || operation < 2);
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
    game.Quit();

    std::mt19937 random(1);
    for (int round = 0, previous = 0; round < 200; ++round) {
        std::array<int, 2> channel{};
        ASSERT_EQ(pipe(channel.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForEver(channel[1]);
        close(channel[1]);
        char signal = 0;
        EXPECT_EQ(read(channel[0], &signal, 1), 1);
        close(channel[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Enter(Farm);
        const int saved = Probe("Gate")->count;
        ASSERT_GT(saved, std::exchange(previous, saved));
        ASSERT_THAT(CrateCounts(), testing::AllOf(SizeIs(Crates), Each(saved)));
        ASSERT_EQ(PlayerPrefs::GetInt("left"), PlayerPrefs::GetInt("right"));
        ASSERT_FALSE(WasWarnedOfDamage());
        Abandon();
    }
}

TEST_F(SaveDurability, ThousandsOfDamagedFilesLoadOrFallBack)
{
    Enter(Farm);
    SpawnCrate(0);
    SpawnCrate(0);
    SaveEverythingAs(1);
    SaveEverythingAs(2);
    SaveSystem::Seal();

    const std::string sound = ReadFile(mainFile);
    const Json soundJson = Json::parse(sound);
    std::mt19937 random(1);
    // Whatever else the damage did, a file that is no longer JSON is damaged, and one that has every field where the
    // sound one has it, with a value of the same kind, is not. The draws give each kind of file.
    enum class Kind { Broken, Sound, SameShape, OtherShape };
    std::map<Kind, std::array<int, 2>> loadedAndFellBack;
    for (int round = 0; round < 3000; ++round) {
        const std::string damaged = Damage(sound, random);
        WriteFile(mainFile, damaged);
        for (const Ref<SaveableEntity>& entity : FindObjectsOfType<SaveableEntity>(Include::Inactive))
            DestroyImmediate(entity->gameObject);
        SaveSystem::LoadScene(Farm, true);
        game.Step();
        const bool warned = WasWarnedOfDamage();
        const Json json = Json::parse(damaged, nullptr, false);
        const Kind kind = json.is_discarded()          ? Kind::Broken
                          : json == soundJson          ? Kind::Sound
                          : SameShape(json, soundJson) ? Kind::SameShape
                                                       : Kind::OtherShape;
        ++loadedAndFellBack[kind][warned ? 1 : 0];
        if (warned || kind == Kind::Sound) {
            const int crate = warned ? 1 : 2;
            ASSERT_THAT(CrateCounts(), ElementsAre(crate, crate)) << "round " << round;
        }
        ASSERT_TRUE(SaveData::FromText(SaveSystem::Data().ToText()));
    }
    EXPECT_THAT(loadedAndFellBack[Kind::Broken], ElementsAre(0, testing::Gt(1000)));
    EXPECT_THAT(loadedAndFellBack[Kind::Sound], ElementsAre(testing::Gt(0), 0));
    EXPECT_THAT(loadedAndFellBack[Kind::SameShape], ElementsAre(testing::Gt(100), 0));
    EXPECT_THAT(loadedAndFellBack[Kind::OtherShape], ElementsAre(0, testing::Gt(100)));
}

}  // namespace
}  // namespace cw
