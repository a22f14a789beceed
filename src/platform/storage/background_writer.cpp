/*
 * Hands contents to a writer thread through a single slot, which the mutex guards together with
 * the flags and the outcome. The disk work runs without the lock, so Submit does not wait for it,
 * and `writing` tells the other methods that the file is in use.
 */
#include "platform/storage/background_writer.h"

#include <utility>

namespace cw {

BackgroundWriter::BackgroundWriter(BackedUpFile file) : file(std::move(file)), thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::Submit(std::string contents)
{
    const std::lock_guard lock(mutex);
    waiting = std::move(contents);
    changed.notify_all();
}

void BackgroundWriter::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
}

std::optional<std::error_code> BackgroundWriter::TakeOutcome()
{
    const std::lock_guard lock(mutex);
    return std::exchange(outcome, std::nullopt);
}

void BackgroundWriter::KeepBackup()
{
    std::unique_lock lock(mutex);
    // The lock alone does not protect the file during a write. Contents still waiting are written
    // afterwards, with the backup kept.
    changed.wait(lock, [this] { return !writing; });
    file.KeepBackup();
}

void BackgroundWriter::Run()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || stopping; });
        // Only an empty slot ends the loop, so contents waiting at shutdown are still written.
        if (!waiting)
            return;
        std::string contents = *std::exchange(waiting, std::nullopt);
        writing = true;
        lock.unlock();
        const std::error_code result = file.Write(std::move(contents));
        lock.lock();
        outcome = result;
        writing = false;
        changed.notify_all();
    }
}

}  // namespace cw
