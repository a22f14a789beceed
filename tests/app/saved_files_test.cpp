/*
 * Runs the real program over save and preferences files that are old, damaged, missing, mismatched
 * or already in use, and checks what it leaves behind. A test either writes earlier files from
 * constants or lets SaveBusyYard play a game in process to make current ones. It then starts the
 * program for a few frames, often several times over the same folder, because a later run reads
 * what the one before it wrote. The helpers parse the resulting JSON themselves instead of asking
 * the game, so a loader that misreads its own files can't hide it.
 */
#include "app/earlier_crash.h"
#include "app/earlier_yard.h"
#include "economy/wallet/money_wallet.h"
#include "platform/storage/preference_store.h"
#include "support/busy_yard.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"
#include "support/installed_program.h"

#include <nlohmann/json.hpp>

namespace cw {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;

constexpr int Yard = 2;
constexpr float Coins = 5150;

/// The real program on the files of a busy yard, which the same build wrote a moment before.
class SavedFiles : public GameTest, protected InstalledProgram {
protected:
    fs::path data = game.options.dataFolder / "data";

    using InstalledProgram::Run;

    // GameTest comes first among the bases, so `game` is already built when its data folder is
    // handed to InstalledProgram.
    SavedFiles() : InstalledProgram(game.options.dataFolder) {}

    /// Saves the yard twice, so that the backup holds all of it too. Returns how many objects it holds.
    std::size_t SaveBusyYard()
    {
        // `data` was worked out from the old value during construction, so moving the option here
        // doesn't nest the path a second time. From now on the game in this process writes to the
        // folder that the program will read.
        game.options.dataFolder = data;
        StartBusyYard(game, {.belts = 30, .turrets = 4});
        FindObjectOfType<MoneyWallet>()->SetMoney(Coins);
        game.Step(10);
        // The restart and the quit below each follow ten frames of play and bring one save each,
        // so the files of the first become the backup of the second.
        game.Restart(Yard);
        game.Step(10);
        game.Quit();
        const std::size_t objects = ObjectsIn(data / "save.json");
        // A backup that lacked something here would make the later comparisons fail for the wrong
        // reason, so both are checked before a test goes on.
        EXPECT_EQ(ObjectsIn(data / "save.backup.json"), objects);
        EXPECT_EQ(CoinsIn(data / "preferences.backup.json"), Coins);
        return objects;
    }

    /// The yard's objects made at run time: machines, belts and what the factory holds.
    static std::size_t ObjectsIn(const fs::path& file)
    {
        // With exceptions turned off, broken text gives a discarded value that is not an object.
        // It falls through to 0, as does a save that has no section for the yard.
        const Json save = Json::parse(ReadFile(file), nullptr, false);
        if (save.is_object() && save["scenes"].is_array()) {
            for (const Json& scene : save["scenes"]) {
                if (scene.value("buildIndex", -1) == Yard)
                    return scene.value("spawned", Json::array()).size();
            }
        }
        return 0;
    }

    // The balance stored in a preferences file, or -1 if the text is broken or the entry is
    // missing or not a number. A balance of 0 is thereby kept apart from an unreadable one.
    static float CoinsIn(const fs::path& file)
    {
        const Json values = Json::parse(ReadFile(file), nullptr, false);
        const auto money = values.is_object() ? values.find(MoneyWallet::MoneyKey) : values.end();
        // Whole and fractional numbers both count here, so 5150 and 5150.0 give the same result.
        return money != values.end() && money->is_number() ? money->get<float>() : -1;
    }

    /// The files beside `file` whose names say that they are damaged copies of it.
    static std::vector<std::string> DamagedCopiesOf(const fs::path& file)
    {
        std::vector<std::string> copies;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            // For save.json the prefix is "save.damaged_", so a name that begins with
            // "save.backup" is not counted.
            if (entry.path().filename().string().starts_with(file.stem().string() + ".damaged_"))
                copies.push_back(ReadFile(entry.path()));
        }
        return copies;
    }
};

/// One bit of a key flipped, as a failing disk does it.
std::string FlipKey(std::string text, std::string_view key, std::string_view flipped)
{
    // The quotes are part of the search, so a longer key that merely contains this one doesn't
    // match. Just the first occurrence is changed, and the result is empty when there is none.
    const size_t at = text.find(Format("\"{}\"", key));
    // The step of one passes the opening quote. `flipped` should be as long as the key and differ
    // in a single bit: "members" becomes "membezs" because r is 0x72 and z is 0x7a.
    return at == std::string::npos ? "" : text.replace(at + 1, key.size(), flipped);
}

/// The file with one value changed, its syntax still sound.
std::string Edit(const std::string& text, const std::function<void(Json&)>& change)
{
    // Parsing throws on broken text, so the input has to be sound. Other entries stay as they
    // were, including a "#digest", which is not worked out anew for the changed contents.
    Json json = Json::parse(text);
    change(json);
    return json.dump(2);
}

// Finds the yard's section and returns a reference into `save`, so that a change made through it
// lands in the document itself. It throws when there is none, which ends the test instead of
// letting it edit nothing.
Json& YardSection(Json& save)
{
    for (Json& scene : save["scenes"]) {
        if (scene["buildIndex"] == Yard)
            return scene;
    }
    throw std::runtime_error("no yard in the save");
}

/// The first belt's record.
Json& Belt(Json& save)
{
    // The reference points into the document here too, so Edit can damage one record and leave its
    // neighbours whole.
    for (Json& record : YardSection(save)["spawned"]) {
        if (record["prefabKey"] == "belt")
            return record;
    }
    throw std::runtime_error("no belt in the save");
}

/// A yard's files as the version before this one wrote them: a machine that feeds another by a belt, a built ramp,
/// money and settings.
constexpr std::string_view EarlierSave = R"({
  "version": 2,
  "scenes": [
    {
      "buildIndex": 2,
      "objects": [
        {
          "id": "day_night",
          "members": [
            {"componentType": "DayNightCycle", "memberName": "Phase", "value": "0", "valueType": "DayNightPhase"},
            {"componentType": "DayNightCycle", "memberName": "timer", "value": "0.35000008", "valueType": "float"}
          ]
        },
        {
          "id": "old_churn",
          "members": [
            {"componentType": "StagedProcessingStation", "memberName": "state", "value": "0", "valueType": "StationState"}
          ]
        }
      ],
      "spawned": [
        {
          "prefabKey": "fluff_spinner",
          "id": "Fluff spinner_639341373405913730_b26e32ce",
          "position": {"x": -34, "y": 0, "z": -34},
          "rotation": {"x": 0, "y": 0, "z": 0, "w": 1},
          "scale": {"x": 1, "y": 1, "z": 1},
          "members": [],
          "active": true
        },
        {
          "prefabKey": "pass_through",
          "id": "Pass-through_639341373405914740_74befca9",
          "position": {"x": -20.5, "y": 0, "z": -34},
          "rotation": {"x": 0, "y": 0, "z": 0, "w": 1},
          "scale": {"x": 1, "y": 1, "z": 1},
          "members": [],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341373405915267_78840ea0",
          "position": {"x": 0, "y": 0, "z": 0},
          "rotation": {"x": 0, "y": 0, "z": 0, "w": 0},
          "scale": {"x": 0, "y": 0, "z": 0},
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Pass-through_639341373405914740_74befca9\",\"inputPortIndex\":0,\"outputRootId\":\"Fluff spinner_639341373405913730_b26e32ce\",\"outputPortIndex\":0}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "ramp",
          "id": "Ramp_639341393883510817_308a4975",
          "position": {"x": 39, "y": 0, "z": -35.5},
          "rotation": {"x": 0, "y": 1, "z": 0, "w": -2.1855694e-08},
          "scale": {"x": 1, "y": 1, "z": 1},
          "members": [
            {"componentType": "PlacedObject", "memberName": "cell", "value": "{\"x\":78,\"y\":0,\"z\":-71}", "valueType": "Vector3Int"},
            {"componentType": "PlacedObject", "memberName": "rotationSteps", "value": "0", "valueType": "int"},
            {"componentType": "PlacedObject", "memberName": "tintColor", "value": "{\"r\":0.827451,\"g\":0.6039216,\"b\":0.35686275,\"a\":1}", "valueType": "Color"},
            {"componentType": "PlacedObject", "memberName": "shade", "value": "0", "valueType": "float"},
            {"componentType": "PlacedObject", "memberName": "materialKey", "value": "wood", "valueType": "text"}
          ],
          "active": true
        }
      ]
    }
  ],
  "global": {
    "objects": []
  }
})";

// Nothing in here begins with "#", so these preferences carry no digest. The money equals Coins,
// which lets CoinsIn be compared with the same constant as in the other tests.
constexpr std::string_view EarlierPreferences = R"({
  "LookSensitivity": 0.30000001192092896,
  "flags.panelSeen": 1.0,
  "progress.level": 2,
  "scene2.hintStep": 9,
  "scene2.unlocked": "",
  "store.owned": "",
  "view.historyCount": 0,
  "view.mainMode": 2,
  "view.mode": 2,
  "view.page": "",
  "view.unlocked": 1,
  "wallet.money": 5150.0
})";

TEST_F(SavedFiles, FromTheVersionBeforeLoadAsTheyWere)
{
    fs::create_directories(data);
    WriteFile(data / "save.json", EarlierSave);
    WriteFile(data / "preferences.json", EarlierPreferences);
    // The first run reads the earlier files and the second reads what the first made of them, so a
    // loss in either direction shows.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Run(Format("--headless --scene {} --frames 30", Yard)), 0);
        EXPECT_EQ(output, "");
        // Two machines, the belt between them and the ramp make four. A belt whose link could not
        // be restored would be missing from the count.
        EXPECT_EQ(ObjectsIn(data / "save.json"), 4u);
        EXPECT_EQ(CoinsIn(data / "preferences.json"), Coins);
    }
    EXPECT_EQ(ObjectsIn(data / "save.backup.json"), 4u);
    // Right numbers alone could also come from a backup. That no damaged copy was set aside shows
    // that the files themselves were accepted.
    EXPECT_THAT(DamagedCopiesOf(data / "save.json"), testing::IsEmpty());
    EXPECT_THAT(DamagedCopiesOf(data / "preferences.json"), testing::IsEmpty());
}

/// What the yard's sell bins hold, in coins.
int BinTotalIn(const fs::path& file)
{
    // Returns the sum over every sell bin in the yard. YardSection throws if the save has no yard,
    // so a 0 means that the bins are empty or absent.
    Json save = Json::parse(ReadFile(file), nullptr, false);
    int total = 0;
    for (const Json& record : YardSection(save)["spawned"]) {
        for (const Json& member : record["members"]) {
            if (member["componentType"] == "ProductSellContainer" && member["memberName"] == "total")
                total += std::stoi(member["value"].get<std::string>());
        }
    }
    return total;
}

TEST_F(SavedFiles, OfABusyYardFromTheVersionBeforeKeepTheirBalanceOverRestarts)
{
    // As the version before wrote them, and as older ones did, whose bins kept no count of their sales.
    for (const bool olderStill : {false, true}) {
        SCOPED_TRACE(olderStill ? "without the bins' counts" : "as they were");
        // The second round must not inherit files that the first one's runs have rewritten.
        fs::remove_all(data);
        fs::create_directories(data);
        std::string save = EarlierYard::Save;
        std::string preferences = EarlierYard::Preferences;
        if (olderStill) {
            save = Edit(save, [](Json& json) {
                for (Json& record : YardSection(json)["spawned"]) {
                    // The members to keep are gathered in a new array that then replaces the old
                    // one, so nothing is erased from a list while it is being walked.
                    Json kept = Json::array();
                    for (const Json& member : record["members"]) {
                        if (member["memberName"] != "earned")
                            kept.push_back(member);
                    }
                    record["members"] = kept;
                }
            });
            preferences = Edit(preferences, [](Json& json) {
                for (auto entry = json.begin(); entry != json.end();)
                    entry = entry.key().starts_with("sales.") || entry.key().starts_with("#") ? json.erase(entry)
                                                                                              : std::next(entry);
            });
        }
        WriteFile(data / "save.json", save);
        WriteFile(data / "preferences.json", preferences);
        // The backup is written unedited in both rounds. Only the main files differ between them.
        WriteFile(data / "preferences.backup.json", EarlierYard::PreferencesBackup);
        const int waiting = BinTotalIn(data / "save.json");
        // With empty bins the comparison after each run would hold whatever happened to them.
        ASSERT_GT(waiting, 0);
        for (int run = 0; run < 3; ++run) {
            // Too short for the bin to sell by itself.
            EXPECT_EQ(Run(Format("--headless --scene {} --frames 30", Yard)), 0);
            EXPECT_EQ(output, "");
            // The bins' contents are neither paid out nor charged at a restart, so the balance
            // must match to the coin, after the third run as after the first.
            EXPECT_EQ(CoinsIn(data / "preferences.json"), EarlierYard::Coins) << "run " << run;
            // A lower bound is enough, as the yard is running and may add to a bin during the
            // thirty frames.
            EXPECT_GE(BinTotalIn(data / "save.json"), waiting) << "run " << run;
        }
    }
}

TEST_F(SavedFiles, LeftByACrashOfTheVersionBeforeRestartWithTheirExactWorthSettledOnceAndNeverAgain)
{
    const fs::path preferences = data / "preferences.json";
    fs::create_directories(data);
    WriteFile(data / "save.json", EarlierCrash::Save);
    WriteFile(data / "save.backup.json", EarlierCrash::SaveBackup);
    WriteFile(preferences, EarlierCrash::Preferences);
    WriteFile(data / "preferences.backup.json", EarlierCrash::PreferencesBackup);
    // The sale was paid, and its products are still in the bin.
    ASSERT_EQ(CoinsIn(preferences), EarlierCrash::Coins + EarlierCrash::InTheBin);
    // Together with the balance above, this sets up a worth counted twice: with 100 coins and 40
    // in the bin, the file would say 140 while the bin still held 40.
    ASSERT_EQ(BinTotalIn(data / "save.json"), EarlierCrash::InTheBin);

    // A first run that stays in the menu commits the files anew, and the sale waits for the yard all the same.
    EXPECT_EQ(Run("--headless --scene 0 --frames 30"), 0);
    EXPECT_EQ(output, "");
    // A file without a generation would give 0 here, so this shows that the menu run has rewritten
    // the preferences in the present form.
    ASSERT_TRUE(PreferenceStore::ReadGeneration(ReadFile(preferences)).value_or(0) > 0);
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Run(Format("--headless --scene {} --frames 30", Yard)), 0);
        EXPECT_EQ(output, "");
        // The payment for products that are still in the bin is taken back: 140 becomes 100 while
        // the bin keeps its 40. The first run does this, and the other two must leave the result
        // alone.
        EXPECT_EQ(CoinsIn(preferences), EarlierCrash::Coins) << "run " << run;
        EXPECT_EQ(BinTotalIn(data / "save.json"), EarlierCrash::InTheBin) << "run " << run;
        // The count is gone from the file once it has been settled, so a later start finds nothing
        // to settle again.
        EXPECT_FALSE(Json::parse(ReadFile(preferences)).contains(EarlierCrash::SalesKey)) << "run " << run;
    }

    // A count that a file of this version carries was never settled, and is settled once at the bin's next restore.
    const std::string text = ReadFile(preferences);
    {
        // A store in a folder of its own is used only to produce the text, so that nothing in the
        // data folder changes until the file is written below.
        CommittedFiles scratch(*MakeDiskFileSystem(), folder / "scratch");
        CommittedFiles::Opened opened;
        opened.preferences = text;
        PreferenceStore store(scratch, opened, /*ownsFolder=*/true);
        store.Set(EarlierCrash::SalesKey, 20);
        // The generation of the existing file is passed on, so that the new text still counts as
        // belonging to the save beside it. Going through Serialize avoids an edit by hand that
        // would leave the digest behind.
        WriteFile(preferences, store.Serialize(PreferenceStore::ReadGeneration(text).value()));
    }
    ASSERT_TRUE(PreferenceStore::ReadGeneration(ReadFile(preferences)));
    // The preferences count 20 as sold while the bin's own record says Earned, so the difference
    // is due. If Earned were 50, the balance would rise by 30, once, and the second run would add
    // nothing.
    const float settled = EarlierCrash::Coins + (EarlierCrash::Earned - 20);
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Run(Format("--headless --scene {} --frames 30", Yard)), 0);
        EXPECT_EQ(output, "");
        EXPECT_EQ(CoinsIn(preferences), settled) << "run " << run;
        EXPECT_EQ(BinTotalIn(data / "save.json"), EarlierCrash::InTheBin);
        EXPECT_FALSE(Json::parse(ReadFile(preferences)).contains(EarlierCrash::SalesKey)) << "run " << run;
    }
}

TEST_F(SavedFiles, ThatAreDamagedButReadableGiveWayToTheirBackupsWhichStayWhole)
{
    const std::size_t objects = SaveBusyYard();
    // A large yard makes the comparisons below meaningful: a fresh one put in place of a lost save
    // would not reach the same count.
    ASSERT_GT(objects, 60u);
    const fs::path save = data / "save.json";
    const fs::path preferences = data / "preferences.json";
    const fs::path copy = folder / "sound";
    // Each run rewrites the data folder, so every case starts from this copy. It must be taken
    // before the first run.
    fs::copy(data, copy);
    const std::string soundSave = ReadFile(save);
    const std::string soundPreferences = ReadFile(preferences);

    // One kind of damage to one of the two main files. The backups are left as SaveBusyYard wrote
    // them.
    struct Case {
        const char* what;
        fs::path file;
        std::string damaged;  ///< Empty: the file is missing.
    };
    const auto money = std::string(MoneyWallet::MoneyKey);
    for (const Case& each : {
             Case{"a flipped key", save, FlipKey(soundSave, "spawned", "spawnee")},
             {"a flipped key in a record", save, FlipKey(soundSave, "members", "membezs")},
             {"null for a list", save, Edit(soundSave, [](Json& json) { YardSection(json)["spawned"] = nullptr; })},
             {"null for a belt's members", save, Edit(soundSave, [](Json& json) { Belt(json)["members"] = nullptr; })},
             {"null for a record", save, Edit(soundSave, [](Json& json) { json["global"] = nullptr; })},
             {"a text for a number", save, Edit(soundSave, [](Json& json) { Belt(json)["position"]["x"] = "1.5"; })},
             {"a number for a text", save, Edit(soundSave, [](Json& json) { Belt(json)["id"] = 7; })},
             {"a record for a list", save, Edit(soundSave, [](Json& json) { Belt(json)["members"] = Json::object(); })},
             {"a missing main file", save, ""},
             {"a flipped key", preferences, FlipKey(soundPreferences, money, "wallet.mone{")},
             {"null for a number", preferences, Edit(soundPreferences, [&](Json& json) { json[money] = nullptr; })},
             {"a text for a number", preferences, Edit(soundPreferences, [&](Json& json) { json[money] = "5150"; })},
             {"a missing main file", preferences, ""},
         }) {
        const std::string what = Format("{} in {}", each.what, each.file.filename().string());
        // The folder has to go completely first, since fs::copy refuses to write over a file that
        // exists.
        fs::remove_all(data);
        fs::copy(copy, data);
        // The file is removed inside the condition. For a case with empty text the assertion fails
        // only if an existing file can't be removed; for the others the first operand is false and
        // nothing is touched.
        ASSERT_FALSE(each.damaged.empty() && fs::exists(each.file) && !fs::remove(each.file)) << what;
        if (!each.damaged.empty())
            WriteFile(each.file, each.damaged);

        // Twice: a backup used to be replaced by the second save after a start.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Run(Format("--headless --scene {} --frames 30", Yard)), 0) << what << output;
            // The first run has to say what it found, and by its end the main file is repaired.
            // The second therefore starts from sound files and must be silent.
            if (run == 0)
                EXPECT_THAT(output, HasSubstr(each.damaged.empty() ? "missing" : "damaged")) << what;
            else
                EXPECT_EQ(output, "") << what;
            // All four files are checked after both runs, not just the damaged one. A backup
            // overwritten with the damaged contents, or with those of an empty yard, would show up
            // here.
            for (const char* file : {"save.json", "save.backup.json"})
                EXPECT_EQ(ObjectsIn(data / file), objects) << what << ", " << file << " after run " << run;
            for (const char* file : {"preferences.json", "preferences.backup.json"})
                EXPECT_EQ(CoinsIn(data / file), Coins) << what << ", " << file << " after run " << run;
        }
        // Exactly one copy is expected, equal to the damaged text byte for byte, and still just
        // one after the second run. A missing file has nothing to set aside.
        const std::vector<std::string> expected =
            each.damaged.empty() ? std::vector<std::string>{} : std::vector{each.damaged};
        EXPECT_EQ(DamagedCopiesOf(each.file), expected) << what;
    }
}

TEST_F(SavedFiles, WrittenByThisVersionLoadWithoutComplaintWhateverKindOfNumberTheyHold)
{
    const std::size_t objects = SaveBusyYard();
    const fs::path preferences = data / "preferences.json";
    // Another program that rewrites the file may drop the ".0" of a whole number.
    std::string text = ReadFile(preferences);
    // The search includes the ".0", so the test stops here if the number is written in another
    // way. Erasing two characters after `whole` turns 5150.0 into 5150, which JSON libraries read
    // as an integer.
    const std::string whole = Format("\"{}\": 5150", MoneyWallet::MoneyKey);
    const size_t at = text.find(whole + ".0");
    ASSERT_NE(at, std::string::npos) << text;
    WriteFile(preferences, text.erase(at + whole.size(), 2));

    EXPECT_EQ(Run(Format("--headless --scene {} --frames 30", Yard)), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(ObjectsIn(data / "save.json"), objects);
    EXPECT_EQ(CoinsIn(preferences), Coins);
    EXPECT_EQ(CoinsIn(data / "preferences.backup.json"), Coins);
    // The backup holds the same amount, so the balance alone could not tell which file was used.
    // The absence of a damaged copy shows that the edited one was taken.
    EXPECT_THAT(DamagedCopiesOf(preferences), testing::IsEmpty());
}

TEST_F(SavedFiles, BelongToOneCopyOfTheGameAtATime)
{
    // The scene needs something that saves, or there would be no save.json to look at in the end.
    WriteFile(folder / "content/scenes/20_probe.yaml", "- {name: Saving, components: {AutoSaveController: {}}}\n");
    // The first copy runs until it is stopped, and writes its save on the way out.
    WriteFile(folder / "both", R"(
"$@" &
until [ -e "$3/log.txt" ] || ! kill -0 $!; do sleep 0.05; done
"$1" --data-dir "$3" --headless --scene 20 --frames 600 >"$3/../second" 2>&1
echo "second: $?" >>"$3/../second"
kill -TERM $!
wait $!
)");
    // The script is put in front of the program's command line, so its $1 is the executable and
    // its $3 the data folder. It starts the second copy once the first has its log, or has died,
    // and ends with `wait`, so the status tested here is that of the first copy.
    EXPECT_EQ(Run("--headless --scene 20", Format("sh '{}/both'", folder.string())), 0) << output;
    const std::string second = ReadFile(folder / "second");
    EXPECT_THAT(second, HasSubstr("Another copy of the game is using"));
    // The second copy gives way with status 0, which the script notes beside its output. It is a
    // normal end, not a crash.
    EXPECT_THAT(second, HasSubstr("second: 0"));
    EXPECT_THAT(ReadFile(data / "log.txt"), testing::Not(HasSubstr("Another copy")));
    // A second copy that had opened the log as its own would have moved the first one's aside.
    EXPECT_FALSE(fs::exists(data / "log.previous.txt"));
    EXPECT_FALSE(fs::exists(data / "save.backup.json")) << "written once, by the first copy alone";
    EXPECT_THAT(ReadFile(data / "save.json"), HasSubstr("\"buildIndex\": 20"));
}

TEST_F(SavedFiles, OfASoundYardWithoutItsBackupKeepTheYardInUseOrBesideThemAndSayWhich)
{
    const std::size_t objects = SaveBusyYard();
    const fs::path copy = folder / "sound";
    fs::copy(data, copy);
    const std::string preferences = ReadFile(data / "preferences.json");
    // The backup dates from the commit before, so it is sound in itself but older than the world
    // in save.json.
    const std::string before = ReadFile(data / "preferences.backup.json");
    // Today's values under the digest of the commit before: valid JSON whose contents and digest
    // disagree.
    const std::string staleDigest =
        Edit(preferences, [&](Json& json) { json["#digest"] = Json::parse(before).at("#digest"); });
    // Half of the text leaves the outer brace open, so this one can't even be parsed.
    const std::string cutShort = preferences.substr(0, preferences.size() / 2);

    struct Case {
        const char* what;
        std::optional<std::string> main, backup;  ///< Of the preferences; nothing when there is none.
        bool inUse;                               ///< Whether the yard is in use, or kept beside the files.
    };
    for (const Case& each : {
             // The world is newer than every preferences file, as after the first commit to write one was cut short.
             Case{"the preferences of the commit before", before, before, false},
             {"the preferences of the commit before, with no backup", before, std::nullopt, false},
             {"the preferences of the commit before, with a backup cut short", before, cutShort, false},
             {"the preferences of the commit before, with a stale backup", before, staleDigest, false},
             // No preferences to pair with at all.
             {"no preferences", std::nullopt, std::nullopt, true},
             {"preferences cut short", cutShort, std::nullopt, true},
             {"preferences with a stale digest", staleDigest, std::nullopt, true},
         }) {
        SCOPED_TRACE(each.what);
        fs::remove_all(data);
        fs::copy(copy, data);
        // Without its backup the yard exists in save.json alone, so a wrong decision about that
        // file would lose it for good.
        fs::remove(data / "save.backup.json");
        for (const auto& [name, text] :
             {std::pair{"preferences.json", each.main}, {"preferences.backup.json", each.backup}}) {
            // Both files go first, so that a case without a text leaves no file, and not the one
            // from the sound copy.
            fs::remove(data / name);
            if (text)
                WriteFile(data / name, *text);
        }

        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Run(Format("--headless --scene {} --frames 30", Yard)), 0);
            if (run == 0) {
                EXPECT_THAT(output, HasSubstr(each.inUse ? "the yard is used" : "it is kept as save.unpaired_"));
            }
            // Names of the files that hold the whole yard. Comparing the count with `objects`
            // leaves out a save of a fresh yard, even when it is called save.json.
            std::vector<std::string> holding;
            for (const auto& entry : fs::directory_iterator(data)) {
                if (entry.path().filename().string().starts_with("save") && ObjectsIn(entry.path()) == objects)
                    holding.push_back(entry.path().filename().string());
            }
            // A yard in use ends up in both the save and its backup. One that is set aside is
            // found in a single unpaired file, and the second run must neither remove it nor add
            // another.
            if (each.inUse)
                EXPECT_THAT(holding, testing::UnorderedElementsAre("save.json", "save.backup.json")) << run;
            else
                EXPECT_THAT(holding, testing::ElementsAre(testing::StartsWith("save.unpaired_"))) << run;
        }
    }
}

}  // namespace
}  // namespace cw
