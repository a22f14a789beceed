#pragma once

#include <functional>
#include <sys/types.h>

namespace cw {

/// Runs part of a test in a process of its own, which is killed at the latest when this goes. Make it while no game
/// is running.
class ChildProcess {
public:
    /// The process ends when `body` returns; with a failure, when that threw or failed an expectation.
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    /// Does not wait.
    bool HasEnded();
    bool Succeeded() { return HasEnded() && status == 0; }
    /// Gives it no chance to tidy up.
    void Kill();

private:
    pid_t id;
    int status = 0;
};

}  // namespace cw
