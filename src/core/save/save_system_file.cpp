#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "platform/scene/application.h"
#include "platform/scene/log.h"
#include "platform/scene/run_static.h"
#include "platform/storage/backed_up_file.h"
#include "platform/storage/damaged_copies.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_notices.h"

#include <map>

namespace cw {
namespace {

/// Several times what a full yard holds.
constexpr std::size_t MaxObjectsOnAVisit = 4000;

struct FileState {
    SaveSlot slot = SaveSlot::Own;
    /// The player's own files are the storage's, written with the preferences; this is for their names, and for the
    /// guest's file.
    std::optional<BackedUpFile> file;
    std::optional<SaveData> data;
    /// The player's own world while a visit has the guest's in `data`: every commit of the preferences needs it.
    std::optional<SaveData> ownData;
    bool sealed = false;
    /// What the player's own world lost in this run, by what it was, and where the yard as it was saved is kept.
    std::map<std::string, int, std::less<>> losses;
    std::optional<std::string> lossCopy;
    /// The player's own backup is kept for the rest of the run once a load lost something, visits or not.
    bool ownBackupKept = false;
    /// The player's own world was saved in this run, so every commit writes it.
    bool ownWorldCommitted = false;
};

RunStatic<FileState> state;

/// The main file of a slot's world, then its backup.
std::pair<std::filesystem::path, std::filesystem::path> PathsOf(SaveSlot slot)
{
    const std::filesystem::path& folder = Application::PersistentDataPath();
    const std::string stem = slot == SaveSlot::Own ? "save" : "guest_save";
    return {folder / (stem + ".json"), folder / (stem + ".backup.json")};
}

BackedUpFile& File()
{
    if (!state->file) {
        auto [main, backup] = PathsOf(state->slot);
        state->file.emplace(Storage::Get().Files(), std::move(main), std::move(backup));
        if (state->slot == SaveSlot::Own && state->ownBackupKept)
            state->file->KeepBackup();
    }
    return *state->file;
}

bool ParseIntoData(std::string_view text)
{
    state->data = SaveData::FromText(text);
    return state->data.has_value();
}

bool IsOwn()
{
    return state->slot == SaveSlot::Own;
}

/// Those already in the world count too: a restore removes nothing, so each of a host's saves could add as many again.
bool BringsTooManyObjects(const SaveData& data)
{
    std::size_t count = FindObjectsOfType<SaveableEntity>(Include::Inactive).size();
    for (const SceneSaveData& section : data.scenes)
        count += std::ranges::count_if(section.spawned, std::not_fn(SaveSystem::IsRegistered), &ObjectRecord::id);
    return count > MaxObjectsOnAVisit;
}

/// Not when sealed, nor when another game holds the data folder.
bool OwnsFiles()
{
    return !state->sealed && Storage::Get().OwnsFolder();
}

/// The records alone, without the indices that only lookups need: what the file is printed from.
std::shared_ptr<SaveData> RecordsOf(const SaveData& data)
{
    auto copy = std::make_shared<SaveData>();
    copy->version = data.version;
    copy->generation = data.generation;
    copy->global.objects = data.global.objects;
    copy->scenes.reserve(data.scenes.size());
    for (const SceneSaveData& section : data.scenes) {
        SceneSaveData& copied = copy->scenes.emplace_back();
        copied.buildIndex = section.buildIndex;
        copied.objects = section.objects;
        copied.spawned = section.spawned;
    }
    return copy;
}

SceneSaveData::IdFilter IsRepeat()
{
    return [seen = std::make_shared<SaveSystem::IdSet>()](const std::string& id) { return !seen->insert(id).second; };
}

}  // namespace

std::filesystem::path SaveSystem::MainPath()
{
    return File().MainPath();
}

std::filesystem::path SaveSystem::BackupPath()
{
    return File().BackupPath();
}

bool SaveSystem::SaveExists()
{
    return File().Exists() || (IsOwn() && state->ownWorldCommitted);
}

SaveData& SaveSystem::Data()
{
    Load();
    return *state->data;
}

SaveData* SaveSystem::CurrentData()
{
    return state->data ? &*state->data : nullptr;
}

void SaveSystem::Load(bool force)
{
    if (state->data && !force)
        return;
    if (IsOwn()) {
        LoadOwn();
        return;
    }
    if (File().ReadMain(ParseIntoData)) {
        if (state->data->version < SaveData::CurrentVersion)
            Migrate(*state->data);
        Validate(*state->data);
    } else if (SaveExists()) {
        const std::string complaint = SaveData::LastComplaint();
        // Set aside, since the next save would replace it, and the player may want it back.
        const auto aside = OwnsFiles() ? File().SetAsideMain() : std::nullopt;
        Log::Warning("{} is damaged ({}); trying its backup. {}", MainPath().string(), complaint,
                     aside ? Format("The damaged file is kept as {}.", aside->filename().string()) : "");
        LoadBackup();
        if (state->slot == SaveSlot::Own)
            StorageNotices::Post(Format("The saved yard was damaged on the disk, so the save before it is in use. The "
                                        "damaged file is kept as {}.",
                                        aside ? aside->filename().string() : MainPath().filename().string()));
    } else if (File().BackupExists()) {
        Log::Warning("{} is missing; trying its backup.", MainPath().string());
        LoadBackup();
    } else {
        state->data.emplace();
    }
}

void SaveSystem::LoadOwn()
{
    // The storage chose the world at the start, in step with the preferences, and keeps it with each commit.
    const std::optional<std::string>* text = Storage::Find() ? &Storage::Get().WorldText() : nullptr;
    if (text && *text && ParseIntoData(**text)) {
        if (state->data->version < SaveData::CurrentVersion)
            Migrate(*state->data);
        Validate(*state->data);
    } else {
        state->data.emplace();
    }
}

std::optional<CommittedFiles::WorldText> SaveSystem::CommitText(long long generation)
{
    if (state->sealed)
        return std::nullopt;
    SaveData* world = nullptr;
    if (IsOwn()) {
        CaptureActiveScene();
        world = &Data();
    } else if (state->ownData && Storage::Get().Preferences().Unwritten()) {
        // On a visit only the player's own settings change: the host's world is no part of it.
        world = &*state->ownData;
    } else {
        return std::nullopt;
    }
    // Until a scene is saved there is nothing to keep, and a file would offer a game to continue.
    if (!state->ownWorldCommitted && !Storage::Get().HasWorld())
        return std::nullopt;
    world->generation = generation;
    // The records are taken now, at the commit's moment; printing them and their digest is left to the writer's
    // thread, since that grows with the world and the frame need not wait for it.
    return CommittedFiles::WorldText([records = RecordsOf(*world)] { return records->ToText(); });
}

WorldFormat SaveSystem::FileFormat()
{
    return {.read = [](std::string_view text) -> std::optional<std::int64_t> {
                const std::optional<SaveData> data = SaveData::FromText(text);
                if (!data)
                    Log::Warning("A saved world is damaged: {}.", SaveData::LastComplaint());
                return data ? std::optional<std::int64_t>(data->generation) : std::nullopt;
            },
            .write = [](std::int64_t generation) { return CommitText(generation); },
            // In a run that skipped its restore, the coins and items move on with a yard that is not saved: committing
            // them, with the world on the disk or with none, would tear the two apart.
            .withheld = [] { return SkippedARestore(); }};
}

void SaveSystem::LoadBackup()
{
    if (File().ReadBackup(ParseIntoData))
        return;
    Log::Warning("There is no usable backup at {}; starting with an empty save.", BackupPath().string());
    state->data.emplace();
}

void SaveSystem::Migrate(SaveData& data)
{
    // Version 1 could list a spawned object more than once.
    if (data.version == 1) {
        for (SceneSaveData& section : data.scenes)
            section.RemoveSpawnedIf(IsRepeat());
    }
    data.version = SaveData::CurrentVersion;
}

void SaveSystem::Validate(SaveData& data)
{
    for (SceneSaveData& section : data.scenes) {
        section.RemoveSpawnedIf(IsRepeat());
        section.RemoveObjectsIf(IsRepeat());
    }
}

void SaveSystem::ReportLoss(std::string_view what, std::string_view lost)
{
    if (!Storage::Find())
        return;  // Values are being read outside a game.
    Log::Warning("{} could not be restored; the backup at {} keeps what it has.", what, BackupPath().string());
    if (IsOwn())
        Storage::Get().KeepBackups();
    else
        File().KeepBackup();
    state->ownBackupKept = state->ownBackupKept || state->slot == SaveSlot::Own;
    if (state->slot != SaveSlot::Own)
        return;
    ++state->losses[std::string(lost)];
    // The backup is refreshed at the next start, so the yard as it was saved is kept where nothing replaces it.
    if (!state->lossCopy) {
        const std::optional<std::string>& saved = Storage::Get().WorldText();
        const auto copy = saved && OwnsFiles() ? File().KeepDamagedCopy(*saved, UnrestoredKind)
                                               : std::optional<std::filesystem::path>();
        state->lossCopy = copy ? Format("The yard as it was saved is kept as {}.", copy->filename().string())
                               : std::string("The save before it is kept until the game ends.");
        if (copy)
            Log::Info("The yard as it was saved is kept as {}.", copy->string());
    }
    std::string list;
    for (auto each = state->losses.begin(); each != state->losses.end(); ++each) {
        const auto& [noun, count] = *each;
        const bool last = std::next(each) == state->losses.end();
        list += list.empty() ? "" : last ? " and " : ", ";
        const bool vowel = !noun.empty() && std::string_view("aeiou").find(noun.front()) != std::string_view::npos;
        list += count == 1 ? Format("{} {}", vowel ? "an" : "a", noun) : Format("{} {}s", count, noun);
    }
    StorageNotices::Revise("lost",
                           Format("Part of the saved yard could not be restored: {}. {}", list, *state->lossCopy));
}

void SaveSystem::Write()
{
    if (!OwnsFiles())
        return;
    if (IsOwn()) {
        state->ownWorldCommitted = true;
        Storage::Get().Commit();
        return;
    }
    if (const std::error_code error = File().Write(Data().ToText())) {
        Log::Error("The game could not be saved to {}: {}.", MainPath().string(), error.message());
        StorageNotices::Hold(StorageNotices::Topic::Saving,
                             Format("The game cannot be saved: {}. It keeps trying.", StorageNotices::Describe(error)));
    } else {
        StorageNotices::Clear(StorageNotices::Topic::Saving, "The game is saved again.");
    }
}

void SaveSystem::DeleteSave()
{
    state->data.emplace();
    ForgetRestored();
    if (!OwnsFiles())
        return;
    if (IsOwn()) {
        state->ownWorldCommitted = false;
        Storage::Get().Delete(/*preferencesToo=*/false);
        return;
    }
    if (const std::error_code error = File().Delete())
        Log::Error("The save at {} could not be deleted: {}.", MainPath().string(), error.message());
}

void SaveSystem::ClearScene(int buildIndex)
{
    std::erase_if(Data().scenes, [=](const SceneSaveData& section) { return section.buildIndex == buildIndex; });
    Data().RebuildIndex();
    Write();
}

bool SaveSystem::HasScene(int buildIndex)
{
    return Data().GetScene(buildIndex) != nullptr;
}

void SaveSystem::SelectSlot(SaveSlot slot)
{
    if (slot == state->slot)
        return;
    if (slot == SaveSlot::Guest)
        Load();
    std::optional<SaveData> own = slot == SaveSlot::Guest ? std::move(state->data) : std::move(state->ownData);
    *state = {.slot = slot,
              .sealed = state->sealed,
              .ownBackupKept = state->ownBackupKept,
              .ownWorldCommitted = state->ownWorldCommitted};
    (slot == SaveSlot::Guest ? state->ownData : state->data) = std::move(own);
    // A host chooses the ids of its objects, and may have chosen those of the guest's own.
    ForgetDestroyed();
}

SaveSlot SaveSystem::Slot()
{
    return state->slot;
}

bool SaveSystem::ReplaceGuestSave(const std::string& text)
{
    const auto data = state->slot == SaveSlot::Guest && OwnsFiles() ? SaveData::FromText(text) : std::nullopt;
    if (!data || BringsTooManyObjects(*data)) {
        Log::Warning("The host's save was not taken.");
        return false;
    }
    const std::error_code error = File().Write(text);
    if (error)
        Log::Error("The host's save could not be written to {}: {}.", MainPath().string(), error.message());
    return !error;
}

std::error_code SaveSystem::DeleteEverything()
{
    state->data.emplace();
    state->ownData.reset();
    ForgetRestored();
    state->ownWorldCommitted = false;
    state->sealed = true;
    PlayerPrefs::DeleteAll();
    if (!Storage::Find())
        return {};
    if (const std::error_code error = Storage::Get().Wipe())
        return error;
    // The host's yard that a visit brought goes too, also one that a visit which crashed left behind. After the wipe,
    // since that is what makes the folder this game's.
    auto [main, backup] = PathsOf(SaveSlot::Guest);
    BackedUpFile guest(Storage::Get().Files(), std::move(main), std::move(backup));
    if (guest.Exists() || guest.BackupExists()) {
        if (const std::error_code error = guest.Delete()) {
            Log::Error("The save at {} could not be deleted: {}.", guest.MainPath().string(), error.message());
            return error;
        }
    }
    RemoveAllDamagedCopies(Storage::Get().Files(), guest.MainPath());
    return {};
}

void SaveSystem::Seal()
{
    // With no world to commit, the storage commits nothing more either (unless the world was deleted).
    state->sealed = true;
}

}  // namespace cw
