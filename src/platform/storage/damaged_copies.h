#pragma once

#include "platform/storage/file_system.h"

namespace cw {

/// How many damaged copies of one file stay on the disk: enough to look into what went wrong, too few to fill it
/// when the same file is found damaged at every start.
constexpr int KeptDamagedCopies = 3;

/// Removes all but the newest `kept` damaged copies of `file` (those named by DamagedCopyName). Call it after making
/// one. Other files are never touched, and a copy that cannot be removed is left, with a warning.
void RemoveOldDamagedCopies(FileSystem& files, const std::filesystem::path& file, int kept = KeptDamagedCopies);

/// The highest number among the damaged copies of `file` made in the second of `stamp`; 0 if there are none. A new copy
/// takes the next one, so that a name freed by RemoveOldDamagedCopies never makes a new copy look older than it is.
int LastDamagedCopyNumber(const std::filesystem::path& file, std::string_view stamp);

}  // namespace cw
