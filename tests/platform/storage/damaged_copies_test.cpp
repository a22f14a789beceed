/*
 * Checks which copies of damaged files stay in the data folder and which are removed. The first
 * test lays out a folder by hand and calls RemoveOldDamagedCopies on it; the others leave damaged
 * files for the game to find and look at the folder after it has quit. The fixture reads the
 * folder anew at each call, so a result holds only for that moment.
 */
#include "platform/storage/damaged_copies.h"

#include "core/save/save_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage_notices.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class DamagedCopies : public GameTest {
protected:
    fs::path folder = game.options.dataFolder;

    DamagedCopies() { fs::create_directories(folder); }

    /// The contents of every file in the folder, by name.
    std::map<std::string, std::string> Folder() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path().filename().string()] = ReadFile(entry.path());
        return files;
    }

    // Gives the contents, not the names, because the stamp in a name depends on when the copy was
    // made. The match is by prefix alone, so a file like "save.damaged_notes.json" would count too
    // and must not be in the folder of a test that calls this.
    std::vector<std::string> CopiesOf(std::string_view file) const
    {
        std::vector<std::string> copies;
        for (const auto& [name, contents] : Folder()) {
            if (name.starts_with(fs::path(file).stem().string() + ".damaged_"))
                copies.push_back(contents);
        }
        return copies;
    }
};

TEST_F(DamagedCopies, GoOldestFirstAndNothingElseGoesWithThem)
{
    // Names that come close to a copy of save.json but miss its pattern: no stamp, another ending,
    // something after the stamp or another stem. The stamps among them are from 2001, older than
    // the copies below, so a loose match would make them the first to go.
    const std::vector<std::string> strangers{
        "save.json",
        "save.backup.json",
        "save.damaged_notes.json",
        "save.damaged_2001-01-01_00-00-00.txt",
        "save.damaged_2001-01-01_00-00-00.json.0123456789abcdef-1.part",
        "save.damaged_2001-01-01_00-00-00_x.json",
        "preferences.damaged_2001-01-01_00-00-00.json",
    };
    for (const std::string& name : strangers)
        WriteFile(folder / name, name);
    // Copies of one second are told apart by a number, which counts past 9.
    for (const char* copy : {"2024-05-01_09-00-00", "2024-05-01_10-00-00_10", "2023-12-31_23-59-59",
                             "2024-05-01_10-00-00", "2024-05-01_10-00-00_2"})
        WriteFile(folder / Format("save.damaged_{}.json", copy), copy);

    const auto disk = MakeDiskFileSystem();
    RemoveOldDamagedCopies(*disk, folder / "save.json", folder / "save.damaged_2024-05-01_10-00-00_10.json");
    std::vector<std::string> left;
    for (const auto& [name, contents] : Folder())
        left.push_back(name);
    std::vector<std::string> expected = strangers;
    for (const char* kept : {"2024-05-01_10-00-00", "2024-05-01_10-00-00_2", "2024-05-01_10-00-00_10"})
        expected.push_back(Format("save.damaged_{}.json", kept));
    EXPECT_THAT(left, UnorderedElementsAreArray(expected));
}

TEST_F(DamagedCopies, OfAFileFoundDamagedAtEveryStartAreTheNewestThree)
{
    struct Case {
        const char* file;
        const char* damaged;  ///< With a {} for the start's number.
        std::function<void()> read;
    };
    const std::vector<Case> cases{
        {"save.json", "not a save {}", [] { SaveSystem::Data(); }},
        {"preferences.json", "not preferences {}", [] {}},
        // Sound as a whole, but with one value of the wrong kind.
        {"preferences.json", R"({{"coins": "{} coins"}})", [] { PlayerPrefs::GetInt("coins"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.damaged);
        for (int start = 1; start <= 6; ++start) {
            // The start's number goes into the text, so the contents tell later which start a copy
            // came from. The doubled braces of the last case come out single: start 4 writes
            // {"coins": "4 coins"}.
            WriteFile(folder / each.file, Format(fmt::runtime(each.damaged), start));
            game.Start();
            each.read();
            game.Quit();
        }
        EXPECT_THAT(CopiesOf(each.file),
                    UnorderedElementsAre(Format(fmt::runtime(each.damaged), 4), Format(fmt::runtime(each.damaged), 5),
                                         Format(fmt::runtime(each.damaged), 6)));
        game.warnings.clear();
        // Two cases share preferences.json, so copies left from one would be counted in the other.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

TEST_F(DamagedCopies, MadeAfterTheClockWasSetBackStayAndAreTheOnesTheScreenNames)
{
    // Copies from a clock that ran ahead, then a world and preferences found damaged.
    const std::vector<std::string> ahead{"2099-01-01_00-00-00", "2099-01-02_00-00-00", "2099-01-03_00-00-00"};
    for (const std::string& stamp : ahead) {
        WriteFile(folder / Format("save.damaged_{}.json", stamp), stamp);
        WriteFile(folder / Format("preferences.damaged_{}.json", stamp), stamp);
    }
    WriteFile(folder / "save.json", "not a save");
    WriteFile(folder / "preferences.json", "not preferences");
    game.Start();
    std::vector<std::string> notices;
    while (const std::optional<std::string> notice = StorageNotices::TakeNext())
        notices.push_back(*notice);
    game.Quit();
    game.warnings.clear();

    for (const char* file : {"save.json", "preferences.json"}) {
        SCOPED_TRACE(file);
        const char* damaged = fs::path(file).stem() == "save" ? "not a save" : "not preferences";
        // By its stamp the new copy would be the oldest of four and the first to go. It stays, and
        // ahead[0], the earliest of the 2099 copies, makes room for it.
        EXPECT_THAT(CopiesOf(file), UnorderedElementsAre(ahead[1], ahead[2], damaged));
    }
    // The screen names the new copy of the world, which is still there.
    const auto named = std::ranges::find_if(
        notices, [](const std::string& text) { return text.find("save.damaged_") != std::string::npos; });
    ASSERT_NE(named, notices.end());
    const std::size_t at = named->find("save.damaged_");
    // The search for the ending starts at the copy's name, so a "save.json" earlier in the notice
    // is passed over; 5 is the length of ".json".
    const std::string name = named->substr(at, named->find(".json", at) + 5 - at);
    EXPECT_EQ(ReadFile(folder / name), "not a save") << *named;
}

}  // namespace
}  // namespace cw
