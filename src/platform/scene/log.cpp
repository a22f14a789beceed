/*
 * Passes each line to the registered sinks, in the order they were made, under one lock.
 */
#include "platform/scene/log.h"

#include <mutex>
#include <vector>

namespace cw {
namespace {

// Recursive, so that a sink may itself log while it writes.
std::recursive_mutex mutex;
std::vector<const LogSink*> sinks;

}  // namespace

LogSink::LogSink(std::function<void(LogLevel, std::string_view)> write)
    : LogSink(Writer(
          [write = std::move(write)](LogLevel level, std::string_view line, std::string_view) { write(level, line); }))
{}

LogSink::LogSink(Writer write) : write(std::move(write))
{
    const std::scoped_lock lock(mutex);
    sinks.push_back(this);
}

LogSink::~LogSink()
{
    // Waits for a line being written on another thread, so no sink is called there once it is
    // gone.
    const std::scoped_lock lock(mutex);
    std::erase(sinks, this);
}

void Log::Write(LogLevel level, std::string_view line, std::string_view kind)
{
    const std::scoped_lock lock(mutex);
    for (const LogSink* sink : sinks)
        sink->write(level, line, kind);
}

}  // namespace cw
