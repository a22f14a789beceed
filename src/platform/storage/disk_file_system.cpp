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
    return File(std::fopen(path.c_str(), access == Access::Read ? "rbe" : "wbe"));
#endif
}

bool SyncToDisk(std::FILE* file)
{
#ifdef _WIN32
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
#else
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
#endif
}

#ifdef _WIN32

std::error_code MoveOver(const fs::path& from, const fs::path& to)
{
    // Write-through: the move is on the disk when the call returns.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

std::intptr_t LockFolder(const fs::path& lockFile)
{
    const HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    OVERLAPPED start{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
        CloseHandle(file);
        return -1;
    }
    return reinterpret_cast<std::intptr_t>(file);
}

void UnlockFolder(std::intptr_t handle)
{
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
    const int syncError = errno;
    close(folder);
    return synced ? std::error_code{} : std::error_code{syncError, std::generic_category()};
}

std::intptr_t LockFolder(const fs::path& lockFile)
{
    const int file = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return -1;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        close(file);
        return -1;
    }
    return file;
}

void UnlockFolder(std::intptr_t handle)
{
    close(static_cast<int>(handle));
}

#endif

std::error_code LastError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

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
        const std::uintmax_t size = fs::file_size(path, error);
        if (error)
            return error;
        if (size > MaxFileBytes)
            return std::make_error_code(std::errc::file_too_large);
        const File file = Open(path, Access::Read);
        if (!file)
            return LastError();
        contents.resize(size);
        return std::fread(contents.data(), 1, size, file.get()) == size ? std::error_code{} : LastError();
    }

    std::error_code Write(const Path& path, std::string_view contents) override
    {
        const File file = Open(path, Access::Write);
        if (!file)
            return LastError();
        const bool whole =
            contents.empty() || std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
        return whole && SyncToDisk(file.get()) ? std::error_code{} : LastError();
    }

    std::error_code Rename(const Path& from, const Path& to) override { return MoveOver(from, to); }

    std::error_code Remove(const Path& path) override
    {
        std::error_code error;
        fs::remove(path, error);
        return error;
    }
};

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : handle(LockFolder(folder / "in_use.lock")) {}

FolderLock::~FolderLock()
{
    if (Held())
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
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / "critterworks";
#endif
}

fs::path ExecutableFolder()
{
#ifdef _WIN32
    wchar_t name[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, name, MAX_PATH);
    return fs::path(name).parent_path();
#else
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
#endif
}

}  // namespace cw
