#pragma once

#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"
#include "platform/storage/file_system.h"
#include "platform/storage/log_file.h"

namespace cw {

class PreferenceStore;

/// The player's data folder: the way to its files, the preferences and the log.
class Storage : public Service<Storage> {
public:
    /// Creates the folder. Throws, with a message for the player, when it cannot.
    Storage(std::shared_ptr<FileSystem> files, const std::filesystem::path& folder);
    ~Storage();

    FileSystem& Files() { return *files; }
    PreferenceStore& Preferences() { return *preferences; }
    /// False when another game holds the folder: then this one writes nothing there, and says so.
    bool OwnsFolder() const { return lock->Held(); }

private:
    std::shared_ptr<FileSystem> files;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<LogFile> logFile;
    LogSink logSink{[this](LogLevel level, std::string_view line) {
        if (logFile)
            logFile->Write(level, line);
    }};
    std::unique_ptr<PreferenceStore> preferences;
    LoopSystem preferenceWrites;
};

}  // namespace cw
