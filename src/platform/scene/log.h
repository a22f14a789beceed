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
    /// Also hears each line's kind: its text before the values went in, which lines of one kind share.
    using Writer = std::function<void(LogLevel, std::string_view line, std::string_view kind)>;

    explicit LogSink(std::function<void(LogLevel, std::string_view)> write);
    explicit LogSink(Writer write);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

    const Writer write;
};

/// An error is a fault of the game, its content or its files. Nothing a player does in play should log one.
namespace Log {

/// A line without a kind is a kind of its own.
void Write(LogLevel level, std::string_view line, std::string_view kind = {});

template <class Text>
std::string_view KindOf(const Text& text)
{
    const fmt::string_view kind = text;
    return {kind.data(), kind.size()};
}

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Info, fmt::vformat(text, fmt::make_format_args(args...)), KindOf(text));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Warning, fmt::vformat(text, fmt::make_format_args(args...)), KindOf(text));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Error, fmt::vformat(text, fmt::make_format_args(args...)), KindOf(text));
}

}  // namespace Log
}  // namespace cw
