#pragma once

#include "platform/storage/background_writer.h"

#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace cw {

/// The values behind `PlayerPrefs`, and their file.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Reads the file in `folder`. A damaged one is set aside and gives way to its backup, and so does a missing one.
    /// One that does not own the folder only reads: another game is writing there.
    PreferenceStore(FileSystem& files, const std::filesystem::path& folder, bool ownsFolder = true);
    /// Writes whatever is not on disk yet.
    ~PreferenceStore();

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
    void Seal();
    void BeginScratch(std::vector<std::string> lastingPrefixes) { scratch = {values, std::move(lastingPrefixes)}; }
    void EndScratch() { scratch.reset(); }

    void RequestWrite() { writeRequested = true; }
    /// Hands the values to the writer if that was asked for. Called once a frame.
    void WriteIfRequested();
    /// Returns when every value is on disk, or has failed to get there.
    void WriteAndWait();

private:
    struct Scratch {
        Values values;
        std::vector<std::string> lastingPrefixes;
    };

    Values values;
    Values previousValues;  ///< The backup's, for keys found damaged.
    std::string readText;   ///< What the main file held when it was read, sound or not.
    bool damageFound = false;
    FileSystem* files;
    std::filesystem::path mainPath;
    bool ownsFolder;
    std::optional<Scratch> scratch;
    bool unwritten = false;
    bool writeRequested = false;
    bool sealed = false;
    BackgroundWriter writer;

    BackedUpFile Read(FileSystem& files, const std::filesystem::path& folder);
    bool IsScratch(std::string_view key) const;
    template <class T>
    std::optional<T> FindAs(std::string_view key);
    void ReplaceDamaged(std::string_view key, const char* expected, const std::function<bool(const Value&)>& fits);
    void CheckForFailedWrite();
};

}  // namespace cw
