#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// Whether `url` is an http or https address made only of characters that may appear in one.
bool IsWebAddress(std::string_view url);

/// Shows a web page in the player's browser, without a shell. Anything but a web address is refused with a warning.
/// Returns whether the browser was asked.
bool OpenURL(std::string_view url);
/// For tests: OpenURL hands addresses to this instead of the browser, until it is given an empty function.
void ReplaceBrowser(std::function<void(std::string_view url)> browser);

/// While one exists, whatever the process writes to standard error is thrown away. For libraries that complain there.
class StandardErrorMute {
public:
    StandardErrorMute();
    ~StandardErrorMute();
    StandardErrorMute(const StandardErrorMute&) = delete;
    StandardErrorMute& operator=(const StandardErrorMute&) = delete;

private:
    int original;  ///< A copy of the stream's descriptor; negative if none could be made.
};

struct StackFrame {
    std::string typeName;  ///< Empty for a free function.
    std::string methodName;
    std::string fileName;  ///< Empty where the build does not say.
    int line = 0;
};

/// The calls that led here, innermost first, starting with the caller. Slow: for diagnostics only.
std::vector<StackFrame> CaptureStack();

/// A frame as one line: "Type::Method", followed by " (file:line)" where known.
std::string ToString(const StackFrame& frame);

}  // namespace cw
