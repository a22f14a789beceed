#pragma once

#include "platform/storage/backed_up_file.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cw {

/// Writes one file on a thread of its own, so that no frame waits for the disk.
class BackgroundWriter {
public:
    explicit BackgroundWriter(BackedUpFile file);
    /// Finishes what was submitted.
    ~BackgroundWriter();

    /// Supersedes any contents that are still waiting their turn.
    void Submit(std::string contents);
    void WaitUntilIdle();
    /// The outcome of the latest write that finished since the last call; nothing if none did.
    std::optional<std::error_code> TakeOutcome();
    /// See BackedUpFile::KeepBackup.
    void KeepBackup();

private:
    BackedUpFile file;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> waiting;
    std::optional<std::error_code> outcome;
    bool writing = false;
    bool stopping = false;
    std::thread thread;

    void Run();
};

}  // namespace cw
