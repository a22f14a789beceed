/*
 * Recognises copies of a file by the names beside it, and removes the oldest or all of them. The
 * folder is listed through std::filesystem, while removals go through the given FileSystem. A
 * removal that fails is logged and the others still go ahead.
 */
#include "platform/storage/damaged_copies.h"

#include "platform/scene/log.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <vector>

namespace cw {
namespace {

/// Where a copy stands among the others: its date and time, then the number that tells apart copies of one second.
struct Age {
    // Fixed-width fields from year to second make text order the order of time.
    std::string stamp;
    // A number and not text, so that 10 sorts after 9. A name without a number counts as 1.
    int attempt = 1;

    auto operator<=>(const Age&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here.
};

/// Reads what DamagedCopyName put in the name. Nothing for a file that is not a copy of `file` of that kind.
std::optional<Age> AgeOfCopy(const std::filesystem::path& copy, const std::filesystem::path& file,
                             std::string_view kind)
{
    constexpr std::size_t stampLength = std::string_view("2000-01-01_00-00-00").size();
    const std::string name = copy.filename().string();
    const std::string start = Format("{}.{}_", file.stem().string(), kind);
    const std::string end = file.extension().string();
    // The length is checked first, so that the start and end cannot overlap and a full stamp fits
    // between them.
    if (name.size() < start.size() + stampLength + end.size() || !name.starts_with(start) || !name.ends_with(end))
        return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(start.size(), name.size() - start.size() - end.size());
    Age age{.stamp = std::string(rest.substr(0, stampLength))};
    // Only the characters are checked, not whether they form a real date.
    if (!std::ranges::all_of(age.stamp, [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '_'; }))
        return std::nullopt;
    const std::string_view attempt = rest.substr(stampLength);
    if (attempt.empty())
        return age;
    if (!attempt.starts_with('_'))
        return std::nullopt;
    // The number must reach the end of the text: "_2" gives 2, while "_2x", a bare "_" or a number
    // too big for an int is refused.
    const auto [last, error] = std::from_chars(attempt.data() + 1, attempt.data() + attempt.size(), age.attempt);
    if (error != std::errc{} || last != attempt.data() + attempt.size())
        return std::nullopt;
    return age;
}

std::vector<std::pair<Age, std::filesystem::path>> CopiesOf(const std::filesystem::path& file, std::string_view kind)
{
    // Gathered in full before anything is returned, so callers do not delete from a folder they
    // are still listing. A folder that cannot be opened gives an empty list.
    std::vector<std::pair<Age, std::filesystem::path>> copies;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(file.has_parent_path() ? file.parent_path() : ".", error)) {
        if (const std::optional<Age> age = AgeOfCopy(entry.path(), file, kind))
            copies.emplace_back(*age, entry.path());
    }
    return copies;
}

}  // namespace

void RemoveOldDamagedCopies(FileSystem& files, const std::filesystem::path& file, const std::filesystem::path& justMade,
                            std::string_view kind, int kept)
{
    auto copies = CopiesOf(file, kind);
    // The new copy is left out of the sorting, so it stays whatever its stamp says, even if the
    // clock went back. File names are compared because the same folder may be spelled differently
    // in the two paths.
    std::erase_if(copies, [&](const auto& copy) { return copy.second.filename() == justMade.filename(); });
    // The new copy takes one of the places: with `kept` at 3 and five others, the two newest
    // others stay and three go.
    const int othersKept = std::max(kept - 1, 0);
    if (std::ssize(copies) <= othersKept)
        return;
    std::ranges::sort(copies, std::greater{}, [](const auto& copy) { return copy.first; });
    for (const auto& [age, copy] : std::span(copies).subspan(static_cast<std::size_t>(othersKept))) {
        if (const std::error_code removal = files.Remove(copy))
            Log::Warning("The old damaged copy {} could not be removed: {}.", copy.string(), removal.message());
    }
}

void RemoveAllDamagedCopies(FileSystem& files, const std::filesystem::path& file)
{
    for (const std::string_view kind : {DamagedKind, UnpairedKind, UnrestoredKind}) {
        for (const auto& [age, copy] : CopiesOf(file, kind)) {
            if (const std::error_code removal = files.Remove(copy))
                Log::Warning("The copy {} could not be removed: {}.", copy.string(), removal.message());
        }
    }
}

int LastDamagedCopyNumber(const std::filesystem::path& file, std::string_view stamp, std::string_view kind)
{
    // Stays 0 if no copy has this stamp; an unnumbered copy and one ending in _3 give 3.
    int last = 0;
    for (const auto& [age, copy] : CopiesOf(file, kind)) {
        if (age.stamp == stamp)
            last = std::max(last, age.attempt);
    }
    return last;
}

}  // namespace cw
