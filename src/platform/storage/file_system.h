#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace cw {

/// Every file operation that stored progress depends on. Tests put a failing one in its place.
/// Nothing here throws, and all of it may be called from any thread.
class FileSystem {
public:
    using Path = std::filesystem::path;

    /// Larger files are refused: none of ours comes near, so such a file is not one of ours.
    static constexpr std::uintmax_t MaxFileBytes = 256 << 20;

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& path) = 0;
    virtual std::error_code Read(const Path& path, std::string& contents) = 0;
    /// Creates or truncates the file and returns once it is on the disk. A failure may leave it partly written.
    virtual std::error_code Write(const Path& path, std::string_view contents) = 0;
    /// Replaces `to` in one step.
    virtual std::error_code Rename(const Path& from, const Path& to) = 0;
    /// Removing a file that is not there succeeds.
    virtual std::error_code Remove(const Path& path) = 0;

    /// Afterwards the file holds either all of `contents` or what it held before, even after a crash.
    std::error_code Replace(const Path& path, std::string_view contents);
};

std::shared_ptr<FileSystem> MakeDiskFileSystem();

/// Where this user's saves go unless told otherwise.
std::filesystem::path UserDataFolder();

/// The folder that holds the running program; empty if the system will not say.
std::filesystem::path ExecutableFolder();

}  // namespace cw
