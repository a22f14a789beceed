#include "platform/storage/storage.h"

#include "platform/scene/application.h"
#include "platform/scene/guard.h"
#include "platform/scene/time.h"
#include "platform/storage/damaged_copies.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage_notices.h"

#include <algorithm>
#include <utility>

namespace cw {
namespace {

/// Seconds between tries while the disk refuses.
constexpr double RetryInterval = 2;

/// What writes that failed or were cut short left half written, in a folder that this copy holds.
void RemoveLeftOvers(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (FileSystem::IsLeftOver(entry.path()))
            std::filesystem::remove(entry.path(), error);
    }
}

/// Creates the folder and claims it. What an earlier run left half written goes.
std::unique_ptr<FolderLock> ClaimFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(Format("The data folder {} cannot be used: {}.", folder.string(), error.message()));
    auto lock = std::make_unique<FolderLock>(folder);
    switch (lock->Result()) {
    case FolderLock::Outcome::TakenByAnother:
        Log::Warning("Another copy of the game is using {}, so this one saves nothing.", folder.string());
        StorageNotices::Hold(StorageNotices::Topic::Folder,
                             "Another copy of the game is using this player's data, so this one saves nothing.");
        return lock;
    case FolderLock::Outcome::FolderUnwritable:
        Log::Warning("{} refuses new files ({}); the game tries to save there all the same.", folder.string(),
                     lock->Problem().message());
        StorageNotices::Hold(StorageNotices::Topic::Folder,
                             Format("Progress may not be saved: {}.", StorageNotices::Describe(lock->Problem())));
        break;
    case FolderLock::Outcome::Unlockable:
        // Refusing to save would lose the player's progress for good, for fear of a second copy that is most likely
        // not there.
        Log::Warning("{} cannot be locked against a second copy of the game ({}); saving there all the same.",
                     folder.string(), lock->Problem().message());
        break;
    case FolderLock::Outcome::Locked:
        break;
    }
    RemoveLeftOvers(folder);
    return lock;
}

/// The previous run's log is kept: after a crash, that is the one worth reading. The log belongs to the game that
/// holds the folder.
std::unique_ptr<LogFile> OpenLog(const std::filesystem::path& folder, const FolderLock& lock)
{
    if (!lock.Held())
        return nullptr;
    return std::make_unique<LogFile>(folder / "log.txt");
}

}  // namespace

Storage::Storage(std::shared_ptr<FileSystem> files, const std::filesystem::path& folder, WorldFormat world)
    : files(std::move(files)),
      lock(ClaimFolder(folder)),
      logFile(OpenLog(folder, *lock)),
      world(std::move(world)),
      committed(std::make_unique<CommittedFiles>(Files(), folder)),
      endOfFrame(Phase::EndOfFrame, [this] {
          CheckOutcome();
          if (commitRequested || (retryAt && Time::PreciseUnscaledNow() >= *retryAt))
              Commit();
      })
{
    Open(folder);
    // The last commit is made while the game's state is still there to be committed.
    Application::Get().quitting.AddListener(nullptr, [this] {
        if (commitRequested || preferences->Unwritten())
            Commit();
    });
}

Storage::~Storage()
{
    committed->WaitUntilIdle();
}

void Storage::Open(const std::filesystem::path& folder)
{
    const CommittedFiles::Opened opened =
        committed->Open(world.read, PreferenceStore::ReadGeneration, /*setAside=*/OwnsFolder());
    worldText = opened.world;
    hasWorld = worldText.has_value();
    preferences = std::make_unique<PreferenceStore>(*committed, opened, OwnsFolder());

    using Side = CommittedFiles::Side;
    for (const auto& [side, aside] : opened.damaged) {
        const std::string kept =
            aside.empty() ? "It could not be kept." : Format("It is kept as {}.", aside.filename().string());
        if (side == Side::World) {
            Log::Warning("{} is damaged; {}. {}", committed->File(side).MainPath().string(),
                         opened.world ? "using the save before it" : "there is no save before it", kept);
            StorageNotices::Post(
                opened.world
                    ? Format("The saved yard was damaged on the disk, so the save before it is in use. {}", kept)
                    : Format("The saved yard was damaged on the disk, and there is no save before it. {}", kept));
        } else {
            Log::Warning("{} is damaged; {}. {}", committed->File(side).MainPath().string(),
                         opened.preferences ? "using the previous preferences" : "starting with none", kept);
            StorageNotices::Post(opened.preferences ? "Your settings and progress were damaged on the disk, so the "
                                                      "previous copy of them is in use."
                                                    : "Your settings and progress were damaged on the disk, and there "
                                                      "was no copy to use instead.");
        }
    }
    for (const Side side : opened.missing) {
        Log::Warning("{} is missing; using its backup.", committed->File(side).MainPath().string());
        StorageNotices::Post(side == Side::World
                                 ? "The saved yard was missing, so the save before it is in use."
                                 : "Your settings and progress were missing, so the previous copy of them is in use.");
    }
    if (opened.unpairedWorld) {
        const std::string kept = opened.unpairedWorld->filename().string();
        Log::Warning("The saved yard in {} is newer than every preferences file beside it and has no backup, so it is "
                     "not in use; it is kept as {}.",
                     folder.string(), kept);
        StorageNotices::Post(Format("A saved yard was found without the coins and items that go with it, so the game "
                                    "goes on from before it. That yard is kept as {}.",
                                    kept));
    }
    if (opened.world && !opened.preferences) {
        Log::Warning("{} has a saved yard but no preferences to go with it; the yard is used without them.",
                     folder.string());
        // Damaged preferences have been reported above.
        if (std::ranges::none_of(opened.damaged,
                                 [](const auto& damaged) { return damaged.first == Side::Preferences; }))
            StorageNotices::Post("Your saved yard is in use, but your settings and progress were missing, and there "
                                 "was no copy to use instead.");
    }
    if (opened.unmatched)
        Log::Warning("No save in {} matches the preferences beside it; each is used as it is.", folder.string());
    if (opened.cutShort)
        Log::Info("The last save in {} was cut short; the one before it is in use.", folder.string());
}

void Storage::Commit()
{
    commitRequested = false;
    retryAt.reset();
    if (sealed || !OwnsFolder() || world.withheld())
        return;
    const std::int64_t generation = committed->NextGeneration();
    std::optional<CommittedFiles::WorldText> worldNow;
    // A world that cannot be saved leaves both files as they are: the next commit tries again.
    if (!Guarded(nullptr, "Commit", [&] { worldNow = world.write(generation); }))
        return;
    CommittedFiles::Commit commit{generation, std::move(worldNow), preferences->Serialize(generation)};
    // The preferences never go on without a world that exists: the two would no longer make a pair.
    if (!commit.world && hasWorld)
        return;
    if (commit.world)
        hasWorld = worldTextPending = true;
    preferences->MarkWritten();
    committed->Submit(std::move(commit));
}

const std::optional<std::string>& Storage::WorldText()
{
    if (std::exchange(worldTextPending, false)) {
        if (std::optional<std::string> latest = committed->LatestWorld())
            worldText = std::move(latest);
    }
    return worldText;
}

void Storage::CommitAndWait()
{
    committed->WaitUntilIdle();
    CheckOutcome();
    Commit();
    committed->WaitUntilIdle();
    CheckOutcome();
}

void Storage::Flush()
{
    if (commitRequested)
        Commit();
    committed->WaitUntilIdle();
    CheckOutcome();
}

void Storage::Delete(bool preferencesToo)
{
    if (!OwnsFolder())
        return;
    worldText.reset();
    hasWorld = worldTextPending = false;
    if (const std::error_code error = committed->Delete(preferencesToo))
        Log::Error("The saved game could not be deleted: {}.", error.message());
}

void Storage::Seal()
{
    if (sealed)
        return;
    if (preferences->IsEmpty() && !hasWorld)
        Delete(true);
    else if (preferences->Unwritten())
        Commit();
    sealed = true;
    preferences->Seal();
}

std::error_code Storage::Wipe()
{
    worldText.reset();
    preferences->Clear();
    commitRequested = false;
    retryAt.reset();
    sealed = true;
    preferences->Seal();
    // A wipe that failed has sealed the storage already; this one tries its files again.
    if (wiped)
        return {};
    // Another copy of the game is using the files, and would write them again. Once it has closed, the folder is this
    // copy's to wipe.
    if (!OwnsFolder()) {
        auto again =
            std::make_unique<FolderLock>(committed->File(CommittedFiles::Side::World).MainPath().parent_path());
        if (!again->Held())
            return std::make_error_code(std::errc::device_or_resource_busy);
        lock = std::move(again);
    }
    if (const std::error_code error = committed->Delete(true)) {
        Log::Error("The saved game in {} could not be deleted: {}.",
                   committed->File(CommittedFiles::Side::World).MainPath().parent_path().string(), error.message());
        return error;
    }
    wiped = true;
    // The yard and the settings in these are the player's as much as the files they were set aside from, and a write
    // that failed may have left part of either behind.
    for (const CommittedFiles::Side side : {CommittedFiles::Side::World, CommittedFiles::Side::Preferences})
        RemoveAllDamagedCopies(Files(), committed->File(side).MainPath());
    RemoveLeftOvers(committed->File(CommittedFiles::Side::World).MainPath().parent_path());
    return {};
}

void Storage::CheckOutcome()
{
    const std::optional<std::error_code> outcome = committed->TakeOutcome();
    if (!outcome)
        return;
    if (*outcome) {
        Log::Error("The game could not be saved in {}: {}.",
                   committed->File(CommittedFiles::Side::World).MainPath().parent_path().string(), outcome->message());
        preferences->MarkUnwritten();
        retryAt = Time::PreciseUnscaledNow() + RetryInterval;
        StorageNotices::Hold(StorageNotices::Topic::Saving, Format("The game cannot be saved: {}. It keeps trying.",
                                                                   StorageNotices::Describe(*outcome)));
    } else {
        StorageNotices::Clear(StorageNotices::Topic::Saving, "The game is saved again.");
        // The folder took the files after all.
        if (lock->Result() == FolderLock::Outcome::FolderUnwritable)
            StorageNotices::Clear(StorageNotices::Topic::Folder);
    }
}

}  // namespace cw
