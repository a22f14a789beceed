#include "platform/storage/storage.h"

#include "platform/storage/preference_store.h"

namespace cw {
namespace {

/// The previous run's log is kept: after a crash, that is the one worth reading.
std::unique_ptr<LogFile> OpenLog(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(Format("The data folder {} cannot be used: {}.", folder.string(), error.message()));
    return std::make_unique<LogFile>(folder / "log.txt");
}

}  // namespace

Storage::Storage(std::shared_ptr<FileSystem> files, const std::filesystem::path& folder)
    : files(std::move(files)),
      logFile(OpenLog(folder)),
      preferences(std::make_unique<PreferenceStore>(Files(), folder)),
      preferenceWrites(Phase::EndOfFrame, [this] { preferences->WriteIfRequested(); })
{}

Storage::~Storage() = default;

}  // namespace cw
