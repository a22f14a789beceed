/*
 * Runs a function in a forked copy of the test process, whose exit code tells whether it failed.
 */
#include "support/child_process.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cw {

// Flushed first, or both processes would print the buffered output.
ChildProcess::ChildProcess(const std::function<void()>& body) : id((std::fflush(nullptr), fork()))
{
    if (id < 0)
        throw std::runtime_error("Could not start a process");
    if (id > 0)
        return;
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Skips the exit handlers inherited from the parent.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

bool ChildProcess::HasEnded()
{
    // Once reaped, the id is cleared so that Kill cannot hit a reused one.
    if (id > 0 && waitpid(id, &status, WNOHANG) == id)
        id = 0;
    return id == 0;
}

void ChildProcess::Kill()
{
    if (id <= 0)
        return;
    kill(id, SIGKILL);
    waitpid(std::exchange(id, 0), &status, 0);
}

}  // namespace cw
