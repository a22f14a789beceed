#include "platform/storage/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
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

    std::error_code Rename(const Path& from, const Path& to) override
    {
        std::error_code error;
        fs::rename(from, to, error);
        return error;
    }

    std::error_code Remove(const Path& path) override
    {
        std::error_code error;
        fs::remove(path, error);
        return error;
    }
};

}  // namespace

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
