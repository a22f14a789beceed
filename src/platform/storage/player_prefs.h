#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// Small values that outlast a run: settings, money, flags. A key holds one value of one type. Either kind of number
/// reads as the other where it can; a text read as a number, or a number as a text, is damage on the disk, and gives
/// the key's value from before, if there is one, or else the fallback.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    /// A value that is not finite is refused with a warning, and the key keeps what it had.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);

    /// Whether the values came with a digest that matched. Files from before digests did not, and nothing but a value
    /// itself shows a flipped bit there.
    static bool AreVerified();
    /// For a value that cannot be right: it takes the value from the previous file, if that one passes `fits`, and is
    /// gone otherwise. The damaged file is kept aside, and the player is told.
    static void ReplaceDamagedFloat(std::string_view key, std::string_view why, const std::function<bool(float)>& fits);
    static void DeleteAll();

    /// Has the values written to disk at the end of this frame, all together and with the world, as one commit (see
    /// Storage). Cheap enough to call after every change. Quitting writes them too; a change left unsaved goes with
    /// the next commit, such as the next autosave.
    static void Save();

    /// Writes the values as they are now and ignores every change for the rest of the run. Follows a wipe, so that the
    /// objects still alive cannot store their progress again on the way out; after a wipe of everything it leaves no
    /// file behind.
    static void Seal();

    /// Until EndScratch, changes go to a copy that is never written, except those to keys with one of these prefixes.
    static void BeginScratch(std::vector<std::string> lastingPrefixes);
    /// Throws the copy away.
    static void EndScratch();
};

}  // namespace cw
