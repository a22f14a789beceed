#include "platform/storage/backed_up_file.h"

namespace cw {

BackedUpFile::BackedUpFile(FileSystem& files, std::filesystem::path mainPath, std::filesystem::path backupPath)
    : files(&files), mainPath(std::move(mainPath)), backupPath(std::move(backupPath))
{}

bool BackedUpFile::Exists() const
{
    return files->Exists(mainPath);
}

bool BackedUpFile::ReadMain(const Parser& parse)
{
    goodContents.reset();
    std::string contents;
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

std::error_code BackedUpFile::Write(std::string contents)
{
    if (goodContents) {
        if (const std::error_code error = files->Replace(backupPath, *goodContents))
            return error;
    }
    const std::error_code error = files->Replace(mainPath, contents);
    if (!error)
        goodContents = std::move(contents);
    return error;
}

std::error_code BackedUpFile::Delete()
{
    goodContents.reset();
    const std::error_code mainError = files->Remove(mainPath);
    const std::error_code backupError = files->Remove(backupPath);
    return mainError ? mainError : backupError;
}

}  // namespace cw
