#pragma once

#include "platform/storage/background_writer.h"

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

    /// Reads the file in `folder`; a damaged one gives way to its backup.
    PreferenceStore(FileSystem& files, const std::filesystem::path& folder);
    /// Writes whatever is not on disk yet.
    ~PreferenceStore();

    /// Null if there is no such key.
    const Value* Find(std::string_view key) const;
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
    std::optional<Scratch> scratch;
    bool unwritten = false;
    bool writeRequested = false;
    bool sealed = false;
    BackgroundWriter writer;

    BackedUpFile Read(FileSystem& files, const std::filesystem::path& folder);
    bool IsScratch(std::string_view key) const;
    void CheckForFailedWrite();
};

}  // namespace cw
