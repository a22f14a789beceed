#pragma once

#include "platform/storage/file_system.h"

#include <functional>
#include <optional>

namespace cw {

/// A file and a backup of its previous contents. Both are replaced atomically, and only contents known to be good ever
/// reach the backup. Use it from one thread at a time.
class BackedUpFile {
public:
    /// Returns false if the text is damaged.
    using Parser = std::function<bool(std::string_view text)>;

    BackedUpFile(FileSystem& files, std::filesystem::path mainPath, std::filesystem::path backupPath);

    const std::filesystem::path& MainPath() const { return mainPath; }
    const std::filesystem::path& BackupPath() const { return backupPath; }

    /// Whether the main file is there. A backup alone does not count.
    bool Exists() const;
    bool BackupExists() const;

    /// False if the file is missing, unreadable or refused by `parse`.
    bool ReadMain(const Parser& parse);
    bool ReadBackup(const Parser& parse) const;
    /// The text of either file, sound or not; nothing if it cannot be read.
    std::optional<std::string> MainText() const;
    std::optional<std::string> BackupText() const;

    /// Moves the last good contents to the backup, then replaces the main file.
    std::error_code Write(std::string contents);

    // The steps of Write, for a caller that writes several files as one: refresh every backup, replace every main
    // file, and only once all of that worked, accept the new contents as good.

    /// Puts the last good contents in the backup, unless it keeps what it has.
    std::error_code RefreshBackup();
    std::error_code WriteMain(std::string_view contents);
    void Accept(std::string contents) { goodContents = std::move(contents); }

    /// Tries both files even if the first fails.
    std::error_code Delete();

    /// Moves a damaged main file out of the way, beside it under a name with the date and time, so that nothing
    /// overwrites it. Returns the new name, or nothing if it could not be moved. `kind` says in the name why it was
    /// moved (see damaged_copies.h).
    std::optional<std::filesystem::path> SetAsideMain(std::string_view kind = "damaged");
    /// Writes `contents`, found damaged after they were read, beside the main file as SetAsideMain names it.
    std::optional<std::filesystem::path> KeepDamagedCopy(std::string_view contents,
                                                         std::string_view kind = "damaged") const;
    /// From now on the backup keeps what it has: what was read has turned out to lack something.
    void KeepBackup();

private:
    FileSystem* files;
    std::filesystem::path mainPath;
    std::filesystem::path backupPath;
    /// What the main file held when it last parsed or was written. The disk is not trusted to still hold it.
    std::optional<std::string> goodContents;
    bool backupKept = false;
};

/// A name beside `file`, not yet taken, that says it holds a copy of that kind and when it was found.
std::filesystem::path DamagedCopyName(FileSystem& files, const std::filesystem::path& file,
                                      std::string_view kind = "damaged");

}  // namespace cw
