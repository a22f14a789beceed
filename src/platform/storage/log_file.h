#pragma once

#include "platform/scene/log.h"

#include <filesystem>
#include <fstream>

namespace cw {

/// Folds a run of one line into that line and a count of its repeats, so that a flood of one warning costs one line.
class RepeatedLines {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    explicit RepeatedLines(Writer write) : write(std::move(write)) {}
    RepeatedLines(const RepeatedLines&) = delete;
    RepeatedLines& operator=(const RepeatedLines&) = delete;
    ~RepeatedLines() { Flush(); }

    void Add(LogLevel level, std::string_view line);
    /// Writes the count of the present run, if it has repeats.
    void Flush();

private:
    Writer write;
    LogLevel lastLevel = LogLevel::Info;
    std::string last;
    std::size_t repeats = 0;
};

/// The log in the data folder. It starts anew at each run, and whenever it has grown to its limit, moving what it held
/// to the previous log: the two together never take more than twice the limit.
class LogFile {
public:
    static constexpr std::uintmax_t DefaultLimit = 1 << 20;
    /// Longer lines are cut short.
    static constexpr std::size_t MaxLineBytes = 4096;

    explicit LogFile(std::filesystem::path file, std::uintmax_t limit = DefaultLimit);

    void Write(LogLevel level, std::string_view line) { lines.Add(level, line); }
    static std::filesystem::path PreviousOf(const std::filesystem::path& file);

private:
    void Append(LogLevel level, std::string_view line);
    void Open();

    std::filesystem::path file;
    std::uintmax_t limit;
    std::ofstream stream;
    std::uintmax_t size = 0;
    RepeatedLines lines{[this](LogLevel level, std::string_view line) { Append(level, line); }};
};

/// How a line of that level starts, in the log and on the terminal.
std::string_view LogPrefix(LogLevel level);

}  // namespace cw
