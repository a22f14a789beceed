#pragma once

#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

namespace cw {

/// Formats with {} placeholders, whatever the player's locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> text, Args&&... args)
{
    return fmt::vformat(text, fmt::make_format_args(args...));
}

enum class LogLevel { Info, Warning, Error };

/// Hears every line logged while it exists. Lines may come from any thread, but one at a time.
class LogSink {
public:
    explicit LogSink(std::function<void(LogLevel, std::string_view)> write);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

    const std::function<void(LogLevel, std::string_view)> write;
};

/// An error is a fault of the game, its content or its files. Nothing a player does in play should log one.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Info, fmt::vformat(text, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Error, fmt::vformat(text, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace cw
