#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace cw {

/// What the player must be told about their saved progress: damage that was found, saving that fails and works again,
/// a data folder that another game holds. Whatever finds it posts it here, and the screen shows it. Main thread only.
class StorageNotices {
public:
    enum class Topic { Saving, Preferences, Folder };

    /// Shown once, for a while.
    static void Post(std::string text);
    /// Shown until the topic is cleared. A topic holds one text at a time.
    static void Hold(Topic topic, std::string text);
    /// Posts `afterwards` if the topic held a text.
    static void Clear(Topic topic, std::string_view afterwards = {});
    static bool Holds(Topic topic);

    /// The reason for a failed write, in words for the player.
    static std::string Describe(std::error_code error);

    /// The oldest posted text that has not been taken yet. Each is taken once.
    static std::optional<std::string> TakeNext();
    static std::vector<std::string> Held();
};

}  // namespace cw
