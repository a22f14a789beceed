/*
 * Carries out the storage interface on the real disk, with one branch for Windows and one for
 * POSIX systems. Files are read and written through C streams that close themselves, and a write
 * succeeds only after its data has been synced. MoveOver makes renames durable as well, which is
 * what FileSystem::Replace builds on when it writes a temporary file and moves it over the target.
 * The folder lock runs apart from this: LockFolder opens the lock file, takes an exclusive lock
 * without waiting, and reports a LockAttempt whose handle FolderLock keeps until it is destroyed.
 */
#include "platform/storage/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace cw {
namespace {

namespace fs = std::filesystem;

// unique_ptr calls its deleter only for a non-null pointer, so a failed open never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

enum class Access { Read, Write };

File Open(const fs::path& path, Access access)
{
#ifdef _WIN32
    return File(_wfopen(path.c_str(), access == Access::Read ? L"rb" : L"wb"));
#else
    // The "e" asks for close-on-exec, so that a program started meanwhile does not inherit the
    // descriptor.
    return File(std::fopen(path.c_str(), access == Access::Read ? "rbe" : "wbe"));
#endif
}

// The order matters: fflush hands the C library's buffer to the system, and only then can the
// second call push those bytes to the device.
bool SyncToDisk(std::FILE* file)
{
#ifdef _WIN32
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
#else
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
#endif
}

// Shared by the whole process and read only while a lock is being taken, so it has to be set
// before the FolderLock is constructed.
std::optional<FolderLock::Faults> simulatedLockFaults;

// An empty error code means that the real system call goes ahead.
std::error_code SimulatedFault(std::error_code FolderLock::Faults::*step)
{
    return simulatedLockFaults ? (*simulatedLockFaults).*step : std::error_code{};
}

// The defaults describe success except for the handle. A failed attempt leaves that at -1, which
// equals FolderLock::NoHandle, so the destructor then has nothing to release.
struct LockAttempt {
    std::intptr_t handle = -1;
    FolderLock::Outcome outcome = FolderLock::Outcome::Locked;
    std::error_code problem;
};

/// Whether the folder holds anything under the lock's name. A link that leads nowhere counts: the folder took it, so
/// the lock fails for the link's sake, not the folder's.
bool LockEntryExists(const fs::path& lockFile)
{
    // symlink_status looks at the link itself, where status would follow it and report a dangling
    // link as missing.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(lockFile, ignored));
}

/// The lock file opened in neither way. If it was not there, the folder refused to make it.
LockAttempt FailedLock(bool existed, std::error_code openError)
{
    return {.outcome = existed ? FolderLock::Outcome::Unlockable : FolderLock::Outcome::FolderUnwritable,
            .problem = openError};
}

// A lock held by another copy is an expected answer, so it carries no problem code.
LockAttempt RefusedLock(bool heldElsewhere, std::error_code lockError)
{
    if (heldElsewhere)
        return {.outcome = FolderLock::Outcome::TakenByAnother};
    return {.outcome = FolderLock::Outcome::Unlockable, .problem = lockError};
}

#ifdef _WIN32

std::error_code MoveOver(const fs::path& from, const fs::path& to)
{
    // Write-through: the move is on the disk when the call returns.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

std::error_code LastSystemError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

HANDLE OpenLockFile(const fs::path& lockFile, DWORD access, DWORD disposition)
{
    // Sharing for reading and writing lets a second copy open the file too, so that it is turned
    // away by the lock. Without sharing its open would fail instead, and the result would be
    // Unlockable rather than TakenByAnother.
    return CreateFileW(lockFile.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool IsHeldElsewhere(std::error_code error)
{
    // LockFileEx reports a held lock as ERROR_LOCK_VIOLATION. The portable code counts as well, so
    // a simulated fault can use one value on both platforms.
    return error == std::error_code(ERROR_LOCK_VIOLATION, std::system_category()) ||
           error == std::errc::resource_unavailable_try_again;
}

LockAttempt LockFolder(const fs::path& lockFile)
{
    // Has to be asked before the open below, since OPEN_ALWAYS creates a missing file and the
    // answer would then always be yes.
    const bool existed = LockEntryExists(lockFile);
    std::error_code writeError = SimulatedFault(&FolderLock::Faults::openForWriting);
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!writeError) {
        file = OpenLockFile(lockFile, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
        if (file == INVALID_HANDLE_VALUE)
            writeError = LastSystemError();
    }
    if (file == INVALID_HANDLE_VALUE) {
        // A lock left by another user's copy may open for reading only, and locks as well so.
        file = OpenLockFile(lockFile, GENERIC_READ, OPEN_EXISTING);
        if (file == INVALID_HANDLE_VALUE)
            return FailedLock(existed, writeError);
    }
    std::error_code lockError = SimulatedFault(&FolderLock::Faults::lock);
    OVERLAPPED start{};
    // Locks the single byte at offset 0. Windows allows a lock beyond the end of a file, so the
    // lock file can stay empty.
    if (!lockError && !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
        lockError = LastSystemError();
    if (lockError) {
        CloseHandle(file);
        return RefusedLock(IsHeldElsewhere(lockError), lockError);
    }
    return {.handle = reinterpret_cast<std::intptr_t>(file)};
}

void UnlockFolder(std::intptr_t handle)
{
    // Closing the handle releases the lock. The file itself stays, and the next run finds it
    // there.
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

#else

std::error_code MoveOver(const fs::path& from, const fs::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return {errno, std::generic_category()};
    // A rename lives in the folder, which has to reach the disk as well.
    const int folder = open(to.has_parent_path() ? to.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return {errno, std::generic_category()};
    const bool synced = fsync(folder) == 0;
    // Kept before close, which may overwrite errno.
    const int syncError = errno;
    close(folder);
    return synced ? std::error_code{} : std::error_code{syncError, std::generic_category()};
}

std::error_code ErrnoError()
{
    return {errno, std::generic_category()};
}

bool IsHeldElsewhere(std::error_code error)
{
    // flock answers EWOULDBLOCK for a held lock. POSIX lets that differ from EAGAIN, so both are
    // accepted.
    return error == std::errc::resource_unavailable_try_again || error == std::errc::operation_would_block;
}

LockAttempt LockFolder(const fs::path& lockFile)
{
    // Asked before O_CREAT can make the file, because FailedLock tells a refusing folder from an
    // unusable lock by this.
    const bool existed = LockEntryExists(lockFile);
    std::error_code writeError = SimulatedFault(&FolderLock::Faults::openForWriting);
    int file = -1;
    if (!writeError) {
        // A flock lock belongs to the open file, which a child process would share. Without
        // O_CLOEXEC a child that outlives the game could keep the folder locked. Mode 0644 gives
        // other users read access only, which is enough for the second open below.
        file = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0)
            writeError = ErrnoError();
    }
    if (file < 0) {
        // A lock left by another user's copy may open for reading only, and a lock that is a folder opens only so.
        // Either locks as well.
        file = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return FailedLock(existed, writeError);
    }
    std::error_code lockError = SimulatedFault(&FolderLock::Faults::lock);
    if (!lockError && flock(file, LOCK_EX | LOCK_NB) != 0)
        lockError = ErrnoError();
    if (lockError) {
        close(file);
        return RefusedLock(IsHeldElsewhere(lockError), lockError);
    }
    return {.handle = file};
}

void UnlockFolder(std::intptr_t handle)
{
    close(static_cast<int>(handle));
}

#endif

// A read that ends early at the end of the file need not set errno. EIO stands in for zero, so
// that a failure is never returned as an empty error code, which means success.
std::error_code LastError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// An unset variable gives an empty path, since a path cannot be built from a null pointer.
fs::path PathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

class DiskFileSystem final : public FileSystem {
public:
    bool Exists(const Path& path) override
    {
        std::error_code ignored;
        return fs::exists(path, ignored);
    }

    std::error_code Read(const Path& path, std::string& contents) override
    {
        std::error_code error;
        // The size is checked before any memory is taken. A file of exactly 268435456 bytes (256
        // << 20) is still read; one byte more is refused.
        const std::uintmax_t size = fs::file_size(path, error);
        if (error)
            return error;
        if (size > MaxFileBytes)
            return std::make_error_code(std::errc::file_too_large);
        const File file = Open(path, Access::Read);
        if (!file)
            return LastError();
        // After a short read `contents` still has the full size, so only the returned error tells
        // whether it is whole.
        contents.resize(size);
        return std::fread(contents.data(), 1, size, file.get()) == size ? std::error_code{} : LastError();
    }

    std::error_code Write(const Path& path, std::string_view contents) override
    {
        const File file = Open(path, Access::Write);
        if (!file)
            return LastError();
        // An empty view may hold a null pointer, so fwrite is skipped. Opening has already
        // truncated the file, and it is still synced.
        const bool whole =
            contents.empty() || std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
        // LastError is evaluated before `file` closes, so fclose cannot replace the errno of the
        // step that failed.
        return whole && SyncToDisk(file.get()) ? std::error_code{} : LastError();
    }

    std::error_code Rename(const Path& from, const Path& to) override { return MoveOver(from, to); }

    std::error_code Remove(const Path& path) override
    {
        std::error_code error;
        // fs::remove sets no error for a missing path, which is how Remove keeps its promise to
        // succeed then.
        fs::remove(path, error);
        return error;
    }
};

}  // namespace

void FolderLock::SimulateFaults(std::optional<Faults> faults)
{
    simulatedLockFaults = faults;
}

FolderLock::FolderLock(const fs::path& folder)
{
    const LockAttempt attempt = LockFolder(folder / "in_use.lock");
    handle = attempt.handle;
    outcome = attempt.outcome;
    problem = attempt.problem;
}

FolderLock::~FolderLock()
{
    if (handle != NoHandle)
        UnlockFolder(handle);
}

std::shared_ptr<FileSystem> MakeDiskFileSystem()
{
    return std::make_shared<DiskFileSystem>();
}

fs::path UserDataFolder()
{
#ifdef _WIN32
    return PathFromEnvironment("APPDATA") / "Critterworks";
#else
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated like an unset one. With HOME=/home/player the result is
    // /home/player/.local/share/critterworks; with XDG_DATA_HOME=/data it is /data/critterworks.
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / "critterworks";
#endif
}

fs::path ExecutableFolder()
{
#ifdef _WIN32
    // Zero-filled, so a failed call leaves an empty name and hence an empty folder.
    wchar_t name[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, name, MAX_PATH);
    return fs::path(name).parent_path();
#else
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
#endif
}

}  // namespace cw
