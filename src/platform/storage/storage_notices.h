#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace cw {

/// What the player must be told about their saved progress: damage that was found, saving that fails and works again,
/// a data folder that another game holds. Whatever finds it posts it here, and the screen shows it. Main thread only.
///
/// A posted text is about the player's own save, so it is not enough to put it on the screen: it waits its turn and
/// stays until the player has had it in view for a while (see Seen), and then it can still be read again (Past).
class StorageNotices {
public:
    enum class Topic { Saving, Preferences, Folder };

    /// Shown in turn, until it has been seen.
    static void Post(std::string text);
    /// Puts `text` in the place of the one posted under `key` if that has not been seen yet, and posts it otherwise.
    static void Revise(std::string_view key, std::string text);
    /// Shown until the topic is cleared. A topic holds one text at a time.
    static void Hold(Topic topic, std::string text);
    /// Posts `afterwards` if the topic held a text.
    static void Clear(Topic topic, std::string_view afterwards = {});
    static bool Holds(Topic topic);

    /// The reason for a failed write, in words for the player.
    static std::string Describe(std::error_code error);

    /// The oldest posted text that has not been seen yet: the one to show now.
    static std::optional<std::string> Showing();
    /// The player has had the text that is Showing in view for `seconds` more. Once that adds up to `needed`, it has
    /// been seen, and the next one's turn comes.
    static void Seen(double seconds, double needed);
    /// Takes the oldest text that has not been seen as if it had been.
    static std::optional<std::string> TakeNext();
    static std::vector<std::string> Held();
    /// The texts seen in this run, newest first, at most `count`.
    static std::vector<std::string> Past(std::size_t count);
};

}  // namespace cw
