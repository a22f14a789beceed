#pragma once

#include "platform/storage/file_system.h"

namespace cw {

/// How many damaged copies of one file stay on the disk: enough to look into what went wrong, too few to fill it
/// when the same file is found damaged at every start.
constexpr int KeptDamagedCopies = 3;

/// The word in a copy's name that says why it is kept: the file was damaged, or it is a sound world that was found
/// without the preferences that go with it.
inline constexpr std::string_view DamagedKind = "damaged";
inline constexpr std::string_view UnpairedKind = "unpaired";
/// A sound world that held something the game could not restore, as it was saved.
inline constexpr std::string_view UnrestoredKind = "unrestored";

/// Removes all but the newest `kept` copies of `file` of one kind (those named by DamagedCopyName), after `justMade`
/// was made. That one always stays, whatever its name says: a clock set back names a new copy older than the rest.
/// Other files are never touched, and a copy that cannot be removed is left, with a warning.
void RemoveOldDamagedCopies(FileSystem& files, const std::filesystem::path& file, const std::filesystem::path& justMade,
                            std::string_view kind = DamagedKind, int kept = KeptDamagedCopies);

/// Removes every copy of `file` of every kind, as when the player deletes all their progress. Other files are never
/// touched, and a copy that cannot be removed is left, with a warning.
void RemoveAllDamagedCopies(FileSystem& files, const std::filesystem::path& file);

/// The highest number among the copies of `file` of that kind made in the second of `stamp`; 0 if there are none. A
/// new copy takes the next one, so that a name freed by RemoveOldDamagedCopies never makes a new copy look older than
/// it is.
int LastDamagedCopyNumber(const std::filesystem::path& file, std::string_view stamp,
                          std::string_view kind = DamagedKind);

}  // namespace cw
