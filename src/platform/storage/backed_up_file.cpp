/*
 * Pairs a main file with a backup by holding the last good text in memory. A successful read or an
 * accepted write fills that text, and the next write puts it in the backup before replacing the
 * main file. Reading afresh, deleting or setting the main file aside drops it, and the backup is
 * then left alone until good text is known again.
 */
#include "platform/storage/backed_up_file.h"

#include "platform/scene/log.h"
#include "platform/storage/damaged_copies.h"

#include <chrono>
#include <fmt/chrono.h>

namespace cw {

BackedUpFile::BackedUpFile(FileSystem& files, std::filesystem::path mainPath, std::filesystem::path backupPath)
    : files(&files), mainPath(std::move(mainPath)), backupPath(std::move(backupPath))
{}

bool BackedUpFile::Exists() const
{
    return files->Exists(mainPath);
}

bool BackedUpFile::BackupExists() const
{
    return files->Exists(backupPath);
}

bool BackedUpFile::ReadMain(const Parser& parse)
{
    // Dropped before the read, so that after a failure the next Write cannot put older text over a
    // backup that may be the only sound copy.
    goodContents.reset();
    std::string contents;
    // Read gives an error code, so true means that it failed and the parser is not asked.
    if (files->Read(mainPath, contents) || !parse(contents))
        return false;
    goodContents = std::move(contents);
    return true;
}

bool BackedUpFile::ReadBackup(const Parser& parse) const
{
    std::string contents;
    return !files->Read(backupPath, contents) && parse(contents);
}

std::optional<std::string> BackedUpFile::MainText() const
{
    std::string contents;
    return files->Read(mainPath, contents) ? std::nullopt : std::optional(std::move(contents));
}

std::optional<std::string> BackedUpFile::BackupText() const
{
    std::string contents;
    return files->Read(backupPath, contents) ? std::nullopt : std::optional(std::move(contents));
}

std::error_code BackedUpFile::Write(std::string contents)
{
    if (const std::error_code error = RefreshBackup())
        return error;
    const std::error_code error = WriteMain(contents);
    // After a failure the old text stays the good one, so another try refreshes the backup with
    // that and not with contents that never arrived.
    if (!error)
        Accept(std::move(contents));
    return error;
}

std::error_code BackedUpFile::RefreshBackup()
{
    // Having nothing to copy counts as success, so a first write goes on to the main file.
    return goodContents && !backupKept ? files->Replace(backupPath, *goodContents) : std::error_code();
}

std::error_code BackedUpFile::WriteMain(std::string_view contents)
{
    return files->Replace(mainPath, contents);
}

std::error_code BackedUpFile::Delete()
{
    goodContents.reset();
    const std::error_code mainError = files->Remove(mainPath);
    const std::error_code backupError = files->Remove(backupPath);
    return mainError ? mainError : backupError;
}

}  // namespace cw

namespace cw {

std::optional<std::filesystem::path> BackedUpFile::SetAsideMain(std::string_view kind)
{
    goodContents.reset();
    std::filesystem::path aside = DamagedCopyName(*files, mainPath, kind);
    if (files->Rename(mainPath, aside))
        return std::nullopt;
    RemoveOldDamagedCopies(*files, mainPath, aside, kind);
    return aside;
}

std::optional<std::filesystem::path> BackedUpFile::KeepDamagedCopy(std::string_view contents,
                                                                   std::string_view kind) const
{
    // The main file and the good text in memory stay as they are, unlike in SetAsideMain.
    std::filesystem::path aside = DamagedCopyName(*files, mainPath, kind);
    if (files->Replace(aside, contents))
        return std::nullopt;
    RemoveOldDamagedCopies(*files, mainPath, aside, kind);
    return aside;
}

std::filesystem::path DamagedCopyName(FileSystem& files, const std::filesystem::path& file, std::string_view kind)
{
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const std::string stamp = Format("{:%Y-%m-%d_%H-%M-%S}", now);
    std::filesystem::path name;
    // The empty name forces a first pass. Attempt 1 adds no number; for save.json and the kind
    // "damaged", attempt 2 gives save.damaged_, the stamp, then _2.json.
    for (int attempt = LastDamagedCopyNumber(file, stamp, kind) + 1; name.empty() || files.Exists(name); ++attempt) {
        name = file;
        name.replace_filename(Format("{}.{}_{}{}{}", file.stem().string(), kind, stamp,
                                     attempt > 1 ? Format("_{}", attempt) : "", file.extension().string()));
    }
    return name;
}

void BackedUpFile::KeepBackup()
{
    backupKept = true;
}

}  // namespace cw
