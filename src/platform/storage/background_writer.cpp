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

std::error_code BackgroundWriter::TakeError()
{
    const std::lock_guard lock(mutex);
    return std::exchange(error, {});
}

void BackgroundWriter::Run()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || stopping; });
        if (!waiting)
            return;
        std::string contents = *std::exchange(waiting, std::nullopt);
        writing = true;
        lock.unlock();
        const std::error_code outcome = file.Write(std::move(contents));
        lock.lock();
        error = outcome;
        writing = false;
        changed.notify_all();
    }
}

}  // namespace cw
