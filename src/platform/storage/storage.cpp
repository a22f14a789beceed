#include "platform/storage/storage.h"

#include "platform/storage/preference_store.h"

#include <fstream>

namespace cw {
namespace {

/// The previous run's log is kept: after a crash, that is the one worth reading.
std::unique_ptr<std::ofstream> OpenLog(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(Format("The data folder {} cannot be used: {}.", folder.string(), error.message()));
    std::filesystem::rename(folder / "log.txt", folder / "log.previous.txt", error);
    return std::make_unique<std::ofstream>(folder / "log.txt");
}

}  // namespace

Storage::Storage(std::shared_ptr<FileSystem> files, const std::filesystem::path& folder)
    : files(std::move(files)),
      logFile(OpenLog(folder)),
      preferences(std::make_unique<PreferenceStore>(Files(), folder)),
      preferenceWrites(Phase::EndOfFrame, [this] { preferences->WriteIfRequested(); })
{}

Storage::~Storage() = default;

void Storage::WriteToLog(LogLevel level, std::string_view line)
{
    *logFile << LogPrefix(level) << line << '\n' << std::flush;
}

std::string_view LogPrefix(LogLevel level)
{
    return level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
}

}  // namespace cw
