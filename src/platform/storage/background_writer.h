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
    /// The outcome of the latest finished write if it failed; each failure is reported once.
    std::error_code TakeError();

private:
    BackedUpFile file;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> waiting;
    std::error_code error;
    bool writing = false;
    bool stopping = false;
    std::thread thread;

    void Run();
};

}  // namespace cw
