/*
 * Plays short game sessions and checks what the save system keeps, drops and restores across scene
 * changes, restarts, guest visits, damaged files and failing disks. Most tests follow one path:
 * enter a scene, change probes or spawn crates, let a commit happen, then reload or restart and
 * compare the crates' counts with the expected list. A commit first fixes the values in
 * SaveSystem's data and reaches the file later, so tests that look at files flush the storage
 * first. The selected slot is shared state: after SelectSlot, the same calls work on the guest's
 * files instead of the player's own.
 */
#include "core/save/auto_save_controller.h"
#include "core/save/save_spawn_registry.h"
#include "core/save/save_test.h"
#include "core/save/saveable_component_set.h"
#include "economy/progression/progression_registry.h"
#include "economy/wallet/money_wallet.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage_notices.h"

namespace cw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

class Saving : public SaveTest {
protected:
    /// On a visit, with the host's save and its backup in the guest files.
    void VisitWithTheHostsSave()
    {
        // The text has to be taken before the slot changes, since SaveSystem::Data() then stands
        // for the guest's save, which does not hold this crate. The crate itself stays alive in
        // the scene.
        Enter(Farm);
        SpawnCrate(1);
        SaveSystem::SaveActiveScene();
        const std::string saved = SaveSystem::Data().ToText();
        SaveSystem::SelectSlot(SaveSlot::Guest);
        // Twice, so that it has a backup too.
        ASSERT_TRUE(SaveSystem::ReplaceGuestSave(saved));
        ASSERT_TRUE(SaveSystem::ReplaceGuestSave(saved));
    }

    void ExpectOnlyTheLogAndTheLockLeft()
    {
        // Walks the folder itself instead of asking for known names, so a leftover under an
        // unexpected name, such as a damaged copy, fails the test too.
        for (const auto& entry : std::filesystem::directory_iterator(game.options.dataFolder))
            EXPECT_THAT(entry.path().filename().string(), testing::AnyOf(testing::StartsWith("log"), "in_use.lock"));
    }
};

TEST_F(Saving, PlacedGlobalAndSpawnedObjectsComeBackAfterARestart)
{
    Enter(Farm);
    Probe("Gate")->count = 3;
    Probe("Gate")->unsaved = 9;
    Probe("Bank")->note = "rich";
    const auto crate = SpawnCrate(7);
    // The values are hard to carry through text: 0.1 has no exact binary form and 1e-8 would
    // vanish if written with a few fixed decimals. The z value is later compared for exact
    // equality.
    crate->target = {0.1f, -2, 1e-8f};
    crate->transform->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler({0, 90, 0}));
    crate->transform->SetLocalScale({1, 4, 1});
    const std::string id = crate->GetComponent<SaveableEntity>()->Id();
    SpawnCrate(8);

    // The second pass restarts a world that was itself restored, so a value lost, or a crate
    // doubled, by saving restored objects again would show here.
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_EQ(Probe("Gate")->countAtCallback, 3);
        EXPECT_EQ(Probe("Gate")->unsaved, 0);
        EXPECT_EQ(Probe("Bank")->note, "rich");
        ASSERT_THAT(CrateCounts(), ElementsAre(7, 8));
        const auto restored = FindObjectOfType<SaveableEntity>();
        EXPECT_EQ(restored->Id(), id);
        EXPECT_EQ(restored->GetComponent<SaveProbe>()->target.z, 1e-8f);
        // Checks position, rotation and scale in one go: (0, 1, 1) is scaled by (1, 4, 1) to (0,
        // 4, 1), turned 90 degrees about y to (1, 4, 0), and moved by (1, 2, 3) to (2, 6, 3).
        EXPECT_THAT(restored->transform->TransformPoint({0, 1, 1}), IsNear(Vector3{2, 6, 3}, 1e-4f));
    }
}

TEST_F(Saving, ACommitKeepsEachFieldAsItWasAtItsMomentWhileTheFileIsStillToBeWritten)
{
    Enter(Farm);
    const auto crate = SpawnCrate(7);
    crate->target = {1, 2.5f, -3};
    const std::string id = crate->GetComponent<SaveableEntity>()->Id();
    SaveSystem::SaveActiveScene();
    // These changes fall between the commit and the flush in OnDisk. If the writer read the live
    // object, the file would say 8 instead of 7.
    crate->count = 8;
    crate->target = {4, 5, 6};

    // GetOrCreateSpawned makes an empty record when the id is missing; that yields no texts, so a
    // lost record still fails against the three expected ones.
    const auto fieldsOf = [&](SaveData& data) {
        std::vector<std::string> texts;
        for (const MemberState& member : data.GetOrCreateScene(Farm).GetOrCreateSpawned(id, "crate").members)
            texts.push_back(member.memberName + "=" + member.value.Text());
        return texts;
    };
    std::optional<SaveData> written = SaveData::FromText(OnDisk(mainFile));
    ASSERT_TRUE(written);
    const auto expected = ElementsAre("count=7", "note=", R"(target={"x":1,"y":2.5,"z":-3})");
    EXPECT_THAT(fieldsOf(*written), expected);
    EXPECT_THAT(fieldsOf(SaveSystem::Data()), expected);
}

TEST_F(Saving, EachCommitTakesAgainTheFieldsThatChangedSinceTheLastAndKeepsTheRest)
{
    Enter(Farm);
    const auto crate = SpawnCrate(7);
    crate->note = "new";
    const std::string id = crate->GetComponent<SaveableEntity>()->Id();
    // Reads and parses the file anew on each call, so the comparisons see what was written and not
    // what SaveSystem holds in memory.
    const auto writtenFields = [&] {
        std::optional<SaveData> written = SaveData::FromText(OnDisk(mainFile));
        std::vector<std::string> texts;
        for (const MemberState& member : written.value().GetOrCreateScene(Farm).GetOrCreateSpawned(id, "crate").members)
            texts.push_back(member.memberName + "=" + member.value.Text());
        return texts;
    };
    SaveSystem::SaveActiveScene();
    EXPECT_THAT(writtenFields(), ElementsAre("count=7", "note=new", R"(target={"x":0,"y":0,"z":0})"));

    // Changes that a comparison by value could miss: a zero that turns negative, and a text changed in place.
    crate->target.z = -0.0f;
    // Turns "new" into "dew" within the same string, so neither its length nor the string object
    // changes. For the zero, -0.0f == 0.0f holds, though the two have different texts.
    crate->note[0] = 'd';
    SaveSystem::SaveActiveScene();
    EXPECT_THAT(writtenFields(), ElementsAre("count=7", "note=dew", R"(target={"x":0,"y":0,"z":-0})"));
    // Nothing changed since the last commit, yet the fields must still be written in full, not
    // left out as unchanged.
    SaveSystem::SaveActiveScene();
    EXPECT_THAT(writtenFields(), ElementsAre("count=7", "note=dew", R"(target={"x":0,"y":0,"z":-0})"));
}

TEST_F(Saving, LeavingSavesTheSceneAndSavingElsewhereLeavesItAlone)
{
    Enter(Barn);
    Enter(Farm);
    Probe("Gate")->count = 3;
    Probe("Bank")->count = 10;
    SpawnCrate(7);

    // Leaving the Farm is what stores its gate and crate here; no save is asked for by hand. The
    // bank keeps its 10 because its record is shared between the scenes, while the Barn shows no
    // crates.
    Enter(Barn);
    EXPECT_EQ(Probe("Bank")->count, 10);
    EXPECT_THAT(CrateCounts(), IsEmpty());
    Probe("Bank")->count = 20;
    // Saves while the Barn is active. The bank's shared value becomes 20, but the Farm's records
    // must not be emptied merely because its objects are not loaded now.
    SaveSystem::SaveAll();

    Enter(Farm);
    EXPECT_EQ(Probe("Gate")->count, 3);
    EXPECT_EQ(Probe("Bank")->count, 20);
    EXPECT_THAT(CrateCounts(), ElementsAre(7));
}

TEST_F(Saving, RemovedAndDeactivatedObjectsLoseTheirRecords)
{
    Enter(Farm);
    Probe("Gate")->count = 3;
    const std::array crates{SpawnCrate(1), SpawnCrate(2), SpawnCrate(3), SpawnCrate(4)};
    SaveSystem::SaveActiveScene();
    // Four fates after a commit that held all four crates: the first is unregistered, the second
    // switched off, the third switched off and on again, the fourth left alone. Just the last two
    // may return, as 3 and 4.
    crates[0]->GetComponent<SaveableEntity>()->UnregisterAndDestroy();
    crates[1]->gameObject->SetActive(false);
    crates[2]->gameObject->SetActive(false);
    crates[2]->gameObject->SetActive(true);
    DestroyImmediate(GameObject::Find("Gate"));

    Restart();
    EXPECT_THAT(CrateCounts(), ElementsAre(3, 4));
    // The gate comes back with the scene itself, but without a record, so its count is the
    // authored 0 and not 3.
    EXPECT_EQ(Probe("Gate")->count, 0);
}

TEST_F(Saving, AnObjectThatLeftTheSceneWithoutUnregisteringLosesItsRecordThere)
{
    Enter(Farm);
    const auto kept = SpawnCrate(1)->GetComponent<SaveableEntity>();
    const auto stays = SpawnCrate(2)->GetComponent<SaveableEntity>();
    SaveSystem::SaveActiveScene();
    // The entity moves out of the Farm while it is still alive and registered. The next commit
    // must drop its record there, or a later load would make a second one beside it.
    DontDestroyOnLoad(kept->gameObject);
    SaveSystem::SaveActiveScene();
    EXPECT_EQ(SaveSystem::Data().GetScene(Farm)->GetSpawned(kept->Id()), nullptr);
    EXPECT_NE(SaveSystem::Data().GetScene(Farm)->GetSpawned(stays->Id()), nullptr);
}

TEST_F(Saving, LoadingAgainRestoresTheLivingAndRemakesOnlyTheMissing)
{
    Enter(Farm);
    const std::array crates{SpawnCrate(1), SpawnCrate(2)};
    SaveSystem::SaveActiveScene();
    // One crate is alive with a changed count and the other is gone. Loading must put the first
    // back to 1 and make the second again with 2; remaking both would give more than two counts.
    crates[0]->count = 50;
    DestroyImmediate(crates[1]->gameObject);
    SaveSystem::LoadActiveScene();
    // A remade crate still holds its record, which must outlive the data it came from.
    SaveSystem::Reload();
    SaveSystem::LoadAllSaveables();
    game.Step();
    EXPECT_THAT(CrateCounts(), ElementsAre(1, 2));
}

TEST_F(Saving, ASaveAskedForBeforeOrDuringTheRestoreOverwritesNothing)
{
    // First asks for a save from its own restore callback, when Second may not have its value back
    // yet, and Saving asks for one at start. Carried out then, either could store Second's
    // authored count over the 5, or a scene without its crate.
    game.AddContent("scenes/22_eager.yaml", R"(
- {name: Saving, components: {AutoSaveController: {}, LifecycleEvents: {onStart: [AutoSaveController.SaveNow]}}}
- {name: First, components: {SaveProbe: {onRestored: [AutoSaveController.SaveNow]}, SaveableComponentSet: {id: a, autoLoad: false}}}
- {name: Second, components: {SaveProbe: {}, SaveableComponentSet: {id: b, autoLoad: false}}}
)");
    Enter(22);
    Probe("Second")->count = 5;
    SpawnCrate(7);
    // Loading the same scene again stores it on the way out and restores it on the way in, so one
    // step covers both halves.
    Enter(22);
    EXPECT_EQ(Probe("Second")->count, 5);
    EXPECT_THAT(CrateCounts(), ElementsAre(7));
}

TEST_F(Saving, HappensEveryTenSecondsAndOnLosingFocus)
{
    Enter(Farm);
    // Quarter-second steps are exact in binary, so the sums carry no rounding. The run stops a
    // step short of ten seconds, and the next step brings the save.
    game.Run(9.75f, 0.25f);
    EXPECT_FALSE(SaveSystem::SaveExists());
    game.Step(1, 0.25f);
    EXPECT_TRUE(SaveSystem::SaveExists());
    // A backup holds the previous file, and before the first commit there was none. The commit on
    // losing focus then moves the first text into the backup.
    EXPECT_FALSE(files->Exists(backupFile));

    const std::string first = OnDisk(mainFile);
    Probe("Gate")->note = "away";
    player.SetFocus(false);
    player.SetFocus(true);
    EXPECT_THAT(OnDisk(mainFile), testing::HasSubstr("away"));
    EXPECT_EQ(OnDisk(backupFile), first);
}

TEST_F(Saving, ACopyOfALiveEntityAndOneGivenATakenIdGetIdsOfTheirOwn)
{
    Enter(Farm);
    const auto original = SpawnCrate(1)->GetComponent<SaveableEntity>();
    // The copy takes over the original's fields, its count of 1 included, but may not share its
    // id, or the two would write to one record.
    const auto copy = Instantiate(original->gameObject)->GetComponent<SaveableEntity>();
    EXPECT_NE(copy->Id(), original->Id());
    // The Farm's gate already has this id, so the copy ends up with a different one. "mine" is
    // free and is taken as given.
    copy->SetId("gate");
    SpawnCrate(2)->GetComponent<SaveableEntity>()->SetId("mine");
    EXPECT_THAT(SaveSystem::GetRegisteredIds(), ElementsAre("bank", "gate", original->Id(), copy->Id(), "mine"));
    Restart();
    // The two ones are the original and its copy, which come back as separate objects.
    EXPECT_THAT(CrateCounts(), ElementsAre(1, 1, 2));
}

TEST_F(Saving, AnEntityThatDoesNotSaveItsPoseKeepsItsPrefabs)
{
    game.AddContent("prefabs/fixed.yaml", R"(
prefab: crate
position: [0, 5, 0]
components: {SaveableEntity: {prefabKey: fixed, saveTransform: false}}
)");
    Enter(Farm);
    // Spawned at (9, 9, 9) and turned by 45 degrees, neither of which is saved. After the restart
    // the object stands at the prefab's (0, 5, 0), and a point ahead of it has x = 0, so it is not
    // turned.
    Instantiate(Resources::LoadPrefab("fixed"), {9, 9, 9}, Quaternion::Euler({0, 45, 0}));
    Restart();
    EXPECT_THAT(FindObjectOfType<SaveableEntity>()->transform->TransformPoint({0, 0, 1}),
                IsNear(Vector3{0, 5, 2}, 1e-5f));
}

TEST_F(Saving, ASetTakesInDescendantsAndAncestorsWithoutASaveableAndLoadsItself)
{
    const std::string family = R"(
- name: Owned
  components: {SaveProbe: {}, SaveableEntity: {}}
  children:
    - name: Parent
      components: {SaveProbe: {}}
      children:
        - name: Set
          components: {SaveableComponentSet: {id: set}}
          children: [{name: Hidden, active: false, components: {SaveProbe: {}}}]
)";
    Enter(Barn);
    const auto set = game.Add<SaveableComponentSet>(family);
    // Parent and Hidden bring three saved fields each: count, note and target. The inactive child
    // is counted, while Owned is left out because its own SaveableEntity takes care of it.
    EXPECT_EQ(set->MemberCount(), 6);
    Probe("Parent")->count = 4;

    Enter(Barn);
    // The family is no part of the Barn's content, so it has to be added again after the reload.
    // The test calls no load: the set finds its records by its id and restores them by itself.
    game.Add(family);
    game.Step(3);
    EXPECT_EQ(Probe("Parent")->count, 4);
}

TEST_F(Saving, EditedRecordsAreTakenAsFarAsTheyMakeSense)
{
    // Builds one spawned record as text; doubled braces stand for single ones in the format. Each
    // record names a component type that does not match and a member that does not exist, and
    // neither may keep the count from being restored.
    const auto spawned = [](std::string_view id, std::string_view key, std::string_view count,
                            std::string_view x = "0") {
        return Format(
            R"({{"id": "{}", "prefabKey": "{}", "position": {{"x": {}}}, "members": [{{"componentType": "Renamed", "memberName": "count", "value": "{}"}}, {{"componentType": "SaveProbe", "memberName": "gone", "value": "1"}}]}})",
            id, key, x, count);
    };
    game.AddContent("prefabs/plain.yaml", "name: Plain");
    // Written before Enter starts the game, so this is the first save it reads. Record a is sound.
    // b and f have keys that are paths, c names a prefab without a saveable, and d lies at x =
    // 1e30; these four are dropped. e stays, but "many" is no number, so its count remains 0.
    WriteFile(mainFile,
              Format(R"({{"version": 1, "scenes": [{{"buildIndex": 20, "spawned": [{}, {}, {}, {}, {}, {}]}}]}})",
                     spawned("a", "crate", "1"), spawned("b", "../prefabs/crate", "3"), spawned("c", "plain", "4"),
                     spawned("d", "crate", "5", "1e30"), spawned("e", "crate", "many"),
                     spawned("f", "/etc/passwd", "6")));
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), ElementsAre(1, 0));
    EXPECT_FALSE(GameObject::Find("Plain"));
    EXPECT_THAT(SaveSystem::Data().GetScene(Farm)->spawned, SizeIs(2));
    // The file said version 1; the data in memory has been brought up to 2.
    EXPECT_EQ(SaveSystem::Data().version, 2);
}

TEST_F(Saving, TheSkipFlagStartsEveryLaterSceneAsAuthored)
{
    Enter(Farm);
    SpawnCrate(1);
    *AutoSaveController::SkipRestoreOnStart = true;
    // The Barn is the first scene loaded under the flag. That the Farm, loaded after it, still has
    // no crate shows that the flag is not used up by one load.
    Enter(Barn);
    Enter(Farm);
    EXPECT_THAT(CrateCounts(), IsEmpty());
}

TEST_F(Saving, NothingIsWrittenBackAfterDeletingEverything)
{
    Enter(Farm);
    game.Add(R"(
- {name: Wallet, components: {MoneyWallet: {}, ProgressionRegistry: {steps: [{text: a}, {text: b}]}}}
- {name: Progress, components: {LevelProgress: {}}}
)");
    // Money, a completed step and a crate give both the preferences and the save something to
    // write, and the two saves below make commits of it before the deletion.
    MoneyWallet::Instance()->AddMoney(50);
    ProgressionRegistry::Instance()->CompleteCurrent();
    SpawnCrate(1);
    player.SetFocus(false);
    SaveSystem::SaveAll();

    AutoSaveController::DeleteEverythingAndQuit();
    // A change made after the deletion was asked for, followed by the step in which the game
    // quits. Neither may bring a file back.
    MoneyWallet::Instance()->AddMoney(1);
    game.Step();
    EXPECT_FALSE(game.IsRunning());
    for (const char* name : {"save.json", "save.backup.json", "preferences.json", "preferences.backup.json"})
        EXPECT_FALSE(files->Exists(game.options.dataFolder / name)) << name;
}

TEST_F(Saving, DeletingEverythingFromAButtonThatCannotRemoveTheFilesSaysSoAndQuitsOnlyOnceItHas)
{
    Enter(Farm);
    SpawnCrate(2);
    PlayerPrefs::SetInt("coins", 2);
    SaveSystem::SaveActiveScene();
    // Puts the files on the disk before the outage, so that the deletion has something it fails to
    // remove.
    Storage::Get().Flush();

    // The outage lasts until Repair, so the first attempt fails throughout and the second meets a
    // working disk.
    files->FailAfter(0, FaultyFileSystem::Outage::ForGood);
    AutoSaveController::DeleteEverythingAndQuit();
    game.Step();
    ASSERT_TRUE(game.IsRunning()) << "quit as if the files were gone";
    EXPECT_THAT(StorageNotices::TakeNext(), Optional(HasSubstr("could not be deleted")));
    EXPECT_TRUE(files->Exists(mainFile));
    EXPECT_THAT(std::exchange(game.errors, {}), Contains(HasSubstr("could not be deleted")));

    files->Repair();
    AutoSaveController::DeleteEverythingAndQuit();
    game.Step();
    EXPECT_FALSE(game.IsRunning());
    ExpectOnlyTheLogAndTheLockLeft();
}

TEST_F(Saving, DeletingEverythingOnAVisitTakesTheHostsSaveAndTheDamagedCopyOfIt)
{
    // An ASSERT inside a helper ends just the helper. The wrapper makes its failure end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(VisitWithTheHostsSave());
    // A lone question mark is not a readable save, so Reload reports damage. The deletion then has
    // to find the damaged copy as well as the guest files.
    WriteFile(SaveSystem::MainPath(), "?");
    SaveSystem::Reload();
    ASSERT_THAT(game.warnings, Contains(HasSubstr("damaged")));

    EXPECT_FALSE(SaveSystem::DeleteEverything());
    ExpectOnlyTheLogAndTheLockLeft();
}

TEST_F(Saving, DeletingEverythingAtHomeTakesTheHostsSaveThatAVisitWhichCrashedLeft)
{
    ASSERT_NO_FATAL_FAILURE(VisitWithTheHostsSave());
    // The visit ends without its clean-up, as in a crash; the next run is on the player's own files.
    SaveSystem::SelectSlot(SaveSlot::Own);
    // Makes sure that there is something of the host's left to delete; without it the last check
    // could pass for nothing.
    ASSERT_TRUE(std::filesystem::exists(game.options.dataFolder / "guest_save.backup.json"));

    EXPECT_FALSE(SaveSystem::DeleteEverything());
    ExpectOnlyTheLogAndTheLockLeft();
}

TEST_F(Saving, AfterDeletingTheSaveALoadRemakesWhatTheEarlierLoadHadRemade)
{
    // As on a visit, where each of the host's saves replaces the last.
    Enter(Farm);
    SpawnCrate(5);
    SaveSystem::SaveActiveScene();
    const std::string saved = SaveSystem::Data().ToText();
    // The crate must be gone before the guest's load, so that the load has to make it from the
    // record instead of finding it alive.
    DestroyImmediate(FindObjectOfType<SaveableEntity>()->gameObject);
    SaveSystem::SelectSlot(SaveSlot::Guest);
    ASSERT_TRUE(SaveSystem::ReplaceGuestSave(saved));
    SaveSystem::LoadScene(Farm, true);
    ASSERT_THAT(CrateCounts(), ElementsAre(5));
    // Removes the remade crate together with its record. The same text, with the same id, is
    // loaded once more below, and nothing remembered about the removed crate may keep it from
    // being made again.
    FindObjectOfType<SaveableEntity>()->UnregisterAndDestroy();
    game.Step();

    SaveSystem::DeleteSave();
    ASSERT_TRUE(SaveSystem::ReplaceGuestSave(saved));
    SaveSystem::LoadScene(Farm, true);
    game.Step();
    EXPECT_THAT(CrateCounts(), ElementsAre(5));
}

TEST_F(Saving, AGuestNeverTouchesThePlayersOwnFiles)
{
    Enter(Farm);
    SpawnCrate(1);
    SaveSystem::SaveActiveScene();
    const std::string own = OnDisk(mainFile);

    SaveSystem::SelectSlot(SaveSlot::Guest);
    // The own slot holds the Farm at this point, so false shows that the guest's data starts apart
    // from it.
    EXPECT_FALSE(SaveSystem::HasScene(Farm));
    SaveSystem::SaveActiveScene();
    SaveSystem::ClearScene(Farm);
    SaveSystem::DeleteSave();
    // Destroyed while the guest slot is selected, so the player's own record of the crate must
    // outlive it, even through the SaveAll that follows the switch back.
    DestroyImmediate(FindObjectOfType<SaveableEntity>()->gameObject);
    EXPECT_EQ(OnDisk(mainFile), own);
    // The player's file has been committed once. A backup would mean that something wrote to it a
    // second time during the visit.
    EXPECT_FALSE(files->Exists(backupFile));

    SaveSystem::SelectSlot(SaveSlot::Own);
    SaveSystem::SaveAll();
    ASSERT_TRUE(SaveSystem::HasScene(Farm));
    EXPECT_EQ(SaveSystem::Data().GetScene(Farm)->spawned.size(), 1u);
}

TEST_F(Saving, TheSpawnRegistrySpawnsByIndexAndSavesEveryFiveSeconds)
{
    Enter(Farm);
    const auto registry = game.Add<SaveSpawnRegistry>(
        "- {name: Spawns, components: {SaveSpawnRegistry: {prefabs: [null, prefabs/crate]}}}");
    // One index below the list, one at its null entry and one past its end. These and SpawnA make
    // four failed calls but leave three warnings, so a warning does not go with each failure.
    for (const int index : {-1, 0, 2})
        EXPECT_FALSE(registry->Spawn(index, {}, {}));
    EXPECT_FALSE(registry->SpawnA({}, {}));
    EXPECT_THAT(game.warnings, SizeIs(3));
    EXPECT_EQ(registry->Spawn(1, {4, 0, 0}, {})->transform->Position().x, 4);

    // The first save comes at five seconds, well before the scene's ten-second save, so the file
    // can be put down to the registry.
    game.Run(4.75f, 0.25f);
    EXPECT_FALSE(SaveSystem::SaveExists());
    game.Step(1, 0.25f);
    EXPECT_THAT(OnDisk(mainFile), testing::HasSubstr("\"crate\""));
}

}  // namespace
}  // namespace cw
