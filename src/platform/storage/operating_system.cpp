#include "platform/storage/operating_system.h"

#include "platform/scene/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include <io.h>
#include <shellapi.h>
#else
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace cw {
namespace {

std::function<void(std::string_view)> standInBrowser;

constexpr int MaxStackDepth = 64;

#ifdef _WIN32

constexpr const char* NullDevice = "NUL";

bool LaunchBrowser(std::string url)
{
    // ShellExecute returns a number rather than a real handle: above 32 means success.
    constexpr INT_PTR HighestErrorCode = 32;
    return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) >
           HighestErrorCode;
}

// No symbols are looked up here; the address itself serves as the name.
StackFrame DescribeAddress(void* address)
{
    return {.methodName = fmt::format("{}", address)};
}

#else

constexpr const char* NullDevice = "/dev/null";

// True means that xdg-open was started, not that a page appeared.
bool LaunchBrowser(std::string url)
{
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    // The launcher may last as long as the browser, so the game cannot wait for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

StackFrame DescribeAddress(void* address)
{
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || !symbol.dli_sname)
        return {.methodName = fmt::format("{}", address)};

    // The demangler allocates with malloc, hence free. It returns null for a name that is not
    // mangled, such as a C function's, and the raw name is then used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : symbol.dli_sname;
    // Parameters go first, as their types may contain "::" too. "cw::LogFile::Open()" gives the
    // type "cw::LogFile" and the method "Open".
    name = name.substr(0, name.find('('));
    const size_t scope = name.rfind("::");
    if (scope == std::string::npos)
        return {.methodName = name};
    return {.typeName = name.substr(0, scope), .methodName = name.substr(scope + 2)};
}

#endif

}  // namespace

bool IsWebAddress(std::string_view url)
{
    // Takes unsigned char because isalnum is undefined for negative values. A space or a double
    // quote is enough to refuse the address.
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
    };
    const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(url, isAllowed);
}

void ReplaceBrowser(std::function<void(std::string_view url)> browser)
{
    standInBrowser = std::move(browser);
}

bool OpenURL(std::string_view url)
{
    if (!IsWebAddress(url)) {
        Log::Warning("'{}' is not a web address, so it was not opened.", url);
        return false;
    }
    if (standInBrowser) {
        standInBrowser(url);
        return true;
    }
    const bool launched = LaunchBrowser(std::string(url));
    if (!launched)
        Log::Warning("No browser could be started for {}.", url);
    return launched;
}

StandardErrorMute::StandardErrorMute() : original(dup(fileno(stderr)))
{
    // Without a saved copy the stream could not be restored, so it is then left as it is.
    if (std::FILE* nowhere = original >= 0 ? std::fopen(NullDevice, "w") : nullptr) {
        // dup2 makes standard error a duplicate of its own, which stays open when `nowhere` is
        // closed.
        dup2(fileno(nowhere), fileno(stderr));
        std::fclose(nowhere);
    }
}

StandardErrorMute::~StandardErrorMute()
{
    if (original < 0)
        return;
    // Flushed while still redirected, so that buffered text is thrown away rather than shown after
    // the restore.
    std::fflush(stderr);
    dup2(original, fileno(stderr));
    close(original);
}

std::vector<StackFrame> CaptureStack()
{
    std::array<void*, MaxStackDepth> addresses{};
#ifdef _WIN32
    const int depth = CaptureStackBackTrace(0, MaxStackDepth, addresses.data(), nullptr);
#else
    const int depth = backtrace(addresses.data(), MaxStackDepth);
#endif
    std::vector<StackFrame> frames;
    // Entry 0 is CaptureStack itself, so the list starts at its caller.
    for (int i = 1; i < depth; ++i)
        frames.push_back(DescribeAddress(addresses[i]));
    return frames;
}

std::string ToString(const StackFrame& frame)
{
    const std::string name = frame.typeName.empty() ? frame.methodName : frame.typeName + "::" + frame.methodName;
    return frame.fileName.empty() ? name : fmt::format("{} ({}:{})", name, frame.fileName, frame.line);
}

}  // namespace cw
