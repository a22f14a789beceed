#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
    /// Replaces `to` in one step, and once it returns the change outlasts a power cut.
    virtual std::error_code Rename(const Path& from, const Path& to) = 0;
    /// Removing a file that is not there succeeds.
    virtual std::error_code Remove(const Path& path) = 0;

    /// Afterwards the file holds either all of `contents` or what it held before, even after a crash. Any number of
    /// threads and processes may replace one file at once: each uses a temporary file of its own.
    std::error_code Replace(const Path& path, std::string_view contents);

    /// Whether the file is one that Replace left behind when it was cut short.
    static bool IsLeftOver(const Path& path);
};

/// Held by the one game that uses a data folder. Another game that asks for the same folder is refused while this one
/// lives, and the operating system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    enum class Outcome {
        Locked,
        /// Another running copy of the game holds the folder.
        TakenByAnother,
        /// The folder refused a new file.
        FolderUnwritable,
        /// The lock could not be taken for another reason, as on a network folder without locks.
        Unlockable,
    };

    /// For tests: the system's answers to the two steps of locking, in place of its own while they are set.
    struct Faults {
        std::error_code openForWriting;
        std::error_code lock;
    };
    /// Lasts until given nothing.
    static void SimulateFaults(std::optional<Faults> faults);

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether the folder is this game's to write in: no other running copy holds it. A folder that cannot be locked
    /// for any other reason is this game's as well, or a lock that is not to be had would stop saving for good.
    bool Held() const { return outcome != Outcome::TakenByAnother; }
    Outcome Result() const { return outcome; }
    /// Why the lock was not taken, when no other copy holds it.
    std::error_code Problem() const { return problem; }

private:
    static constexpr std::intptr_t NoHandle = -1;
    std::intptr_t handle = NoHandle;
    Outcome outcome = Outcome::Locked;
    std::error_code problem;
};

std::shared_ptr<FileSystem> MakeDiskFileSystem();

/// Where this user's saves go unless told otherwise.
std::filesystem::path UserDataFolder();

/// The folder that holds the running program; empty if the system will not say.
std::filesystem::path ExecutableFolder();

}  // namespace cw
