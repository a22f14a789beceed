#pragma once

#include "platform/storage/file_system.h"

#include <functional>
#include <mutex>
#include <random>

namespace cw {

/// The real disk, until told to fail. A failing write leaves half of its contents behind.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Outage { Once, ForGood };

    /// Lets that many writes, renames and removals through, and fails the next.
    void FailAfter(int operations, Outage kind);
    void Repair();
    /// Whether anything has failed since FailAfter.
    bool HasFailed();
    int WriteCount();

    bool Exists(const Path& path) override { return disk->Exists(path); }
    std::error_code Read(const Path& path, std::string& contents) override { return disk->Read(path, contents); }
    std::error_code Write(const Path& path, std::string_view contents) override;
    std::error_code Rename(const Path& from, const Path& to) override;
    std::error_code Remove(const Path& path) override;

private:
    std::error_code NextFault();

    std::shared_ptr<FileSystem> disk = MakeDiskFileSystem();
    std::mutex mutex;
    std::optional<int> operationsLeft;
    Outage outage = Outage::Once;
    bool hasFailed = false;
    int writeCount = 0;
};

/// Has the disk fail for good around one write and work again for the next, and expects the screen to say so while the
/// outage lasts and once when it ends. `write` has the file written with a new value; `takeErrors` takes what was
/// logged as errors meanwhile.
void ExpectAnOutageAndItsEndOnScreen(FaultyFileSystem& files, const std::function<void(int)>& write,
                                     const std::function<std::vector<std::string>()>& takeErrors);

/// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view contents);

/// The JSON text cut short, or with a few bytes or values spoiled.
std::string Damage(std::string json, std::mt19937& random);

}  // namespace cw
