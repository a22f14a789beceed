#pragma once

#include "platform/storage/committed_files.h"

#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace cw {

/// The values behind `PlayerPrefs`. Their file is written with the world's, as one commit: see `Storage`.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Takes the values from the file that `files` opened. One that does not own the folder changes nothing on the
    /// disk: another game is writing there.
    PreferenceStore(CommittedFiles& files, const CommittedFiles::Opened& opened, bool ownsFolder = true);

    /// Nothing if the text is damaged; otherwise the generation of the commit that wrote it, 0 before there were any.
    static std::optional<std::int64_t> ReadGeneration(std::string_view text);
    /// The text of the file, for the commit of that generation.
    std::string Serialize(std::int64_t generation) const;
    /// Whether the file read at the start carried a digest. Older files did not, so their values deserve more doubt.
    bool WasVerified() const { return verified; }

    /// Null if there is no such key.
    const Value* Find(std::string_view key) const;
    /// A number is read as either kind of number; a float only as an int that it equals. Nothing if there is no
    /// such key. Anything else is damage: the value from the previous file takes its place, if that has one that fits.
    std::optional<int> FindInt(std::string_view key);
    std::optional<float> FindFloat(std::string_view key);
    std::optional<std::string> FindString(std::string_view key);
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();
    bool IsEmpty() const { return values.empty(); }
    /// Ignores every change from now on.
    void Seal() { sealed = true; }
    bool IsSealed() const { return sealed; }
    void BeginScratch(std::vector<std::string> lastingPrefixes) { scratch = {values, std::move(lastingPrefixes)}; }
    void EndScratch() { scratch.reset(); }

    /// Whether a value changed since the last commit began.
    bool Unwritten() const { return unwritten; }
    void MarkWritten() { unwritten = false; }
    void MarkUnwritten() { unwritten = true; }

    /// A key whose value cannot be right: it takes the value from the previous file, if that has one that passes
    /// `fits`, and is gone otherwise. The damaged file is kept aside, and the player is told.
    void ReplaceDamaged(std::string_view key, std::string_view why, const std::function<bool(const Value&)>& fits);

private:
    struct Scratch {
        Values values;
        std::vector<std::string> lastingPrefixes;
    };

    Values values;
    Values previousValues;  ///< The other file's, for keys found damaged.
    std::string readText;   ///< What the file in use held when it was read.
    bool verified = false;
    bool damageFound = false;
    CommittedFiles* files;
    bool ownsFolder;
    std::optional<Scratch> scratch;
    bool unwritten = false;
    bool sealed = false;

    bool IsScratch(std::string_view key) const;
    template <class T>
    std::optional<T> FindAs(std::string_view key);
};

}  // namespace cw
