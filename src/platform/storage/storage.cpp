#include "platform/storage/storage.h"

#include "platform/storage/preference_store.h"
#include "platform/storage/storage_notices.h"

namespace cw {
namespace {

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
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (FileSystem::IsLeftOver(entry.path()))
            std::filesystem::remove(entry.path(), error);
    }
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

Storage::Storage(std::shared_ptr<FileSystem> files, const std::filesystem::path& folder)
    : files(std::move(files)),
      lock(ClaimFolder(folder)),
      logFile(OpenLog(folder, *lock)),
      preferences(std::make_unique<PreferenceStore>(Files(), folder, OwnsFolder())),
      preferenceWrites(Phase::EndOfFrame, [this] { preferences->WriteIfRequested(); })
{}

Storage::~Storage() = default;

}  // namespace cw
