#include "platform/storage/file_system.h"

#include "platform/scene/log.h"

#include <atomic>
#include <random>

namespace cw {
namespace {

constexpr std::string_view LeftOverEnding = ".part";

/// Differs between the processes that share a folder, and between the calls of one.
std::string UniqueSuffix()
{
    static const std::uint64_t process = std::random_device{}() | (std::uint64_t{std::random_device{}()} << 32);
    static std::atomic<std::uint64_t> calls = 0;
    return Format(".{:016x}-{}{}", process, calls++, LeftOverEnding);
}

}  // namespace

std::error_code FileSystem::Replace(const Path& path, std::string_view contents)
{
    Path temporary = path;
    temporary += UniqueSuffix();
    std::error_code error = Write(temporary, contents);
    if (!error)
        error = Rename(temporary, path);
    if (error)
        Remove(temporary);
    return error;
}

bool FileSystem::IsLeftOver(const Path& path)
{
    // Earlier versions gave every file one temporary name of its own.
    const std::string name = path.filename().string();
    return name.ends_with(LeftOverEnding) || name.ends_with(".json.tmp");
}

}  // namespace cw
