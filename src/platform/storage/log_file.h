#pragma once

#include "platform/scene/log.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace cw {

/// Folds the repeats of each kind of line over a span of time into one count, so that a flood of a few kinds of
/// warnings costs a few lines per span, whether they come one after another, take turns or each name something else.
/// A line is written when the first of its kind comes in a span; the others are counted when the span ends, which the
/// next line or Flush finds out. Past its limit it says so once and writes nothing more.
class RepeatedLines {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::seconds Span{10};
    /// Lines told apart in one span; beyond them, new lines are written as they come.
    static constexpr std::size_t MaxKnownLines = 256;
    /// Lines without a kind that begin alike for that long count as one.
    static constexpr std::size_t KnownBytes = 1024;
    static constexpr std::uintmax_t Unlimited = UINTMAX_MAX;

    explicit RepeatedLines(Writer write, Clock clock = std::chrono::steady_clock::now, std::uintmax_t limit = Unlimited)
        : write(std::move(write)), clock(std::move(clock)), limit(limit)
    {}
    RepeatedLines(const RepeatedLines&) = delete;
    RepeatedLines& operator=(const RepeatedLines&) = delete;
    ~RepeatedLines() { Flush(); }

    void Add(LogLevel level, std::string_view line, std::string_view kind = {});
    /// Writes the counts of the present span, and starts another.
    void Flush();

private:
    struct Known {
        LogLevel level;
        std::string line;  ///< The first of its kind.
        std::size_t repeats = 0;
        bool allAlike = true;
    };

    void Put(LogLevel level, std::string_view line);

    Writer write;
    Clock clock;
    std::uintmax_t limit, written = 0;
    std::optional<std::chrono::steady_clock::time_point> spanStart;
    std::vector<Known> known;  ///< In the order they first came.
    std::map<std::pair<LogLevel, std::string>, std::size_t> indexOf;
};

/// The log in the data folder. It starts anew at each run, moving the last run's log to the previous log, which stays
/// for the whole run: after a crash, that is the one worth reading. Whenever it grows to its limit it starts anew
/// again, moving what it held to the earlier log. The three together never take more than three times the limit.
class LogFile {
public:
    static constexpr std::uintmax_t DefaultLimit = 1 << 20;
    /// Longer lines are cut short.
    static constexpr std::size_t MaxLineBytes = 4096;

    explicit LogFile(std::filesystem::path file, std::uintmax_t limit = DefaultLimit,
                     RepeatedLines::Clock clock = std::chrono::steady_clock::now);

    /// Folds only lines that are alike: those of one kind may tell apart what the log is read for.
    void Write(LogLevel level, std::string_view line) { lines.Add(level, line); }
    static std::filesystem::path PreviousOf(const std::filesystem::path& file);
    /// Where the part of this run's log before the latest start anew goes.
    static std::filesystem::path EarlierOf(const std::filesystem::path& file);

private:
    void Append(LogLevel level, std::string_view line);
    void Open();

    std::filesystem::path file;
    std::uintmax_t limit;
    std::ofstream stream;
    std::uintmax_t size = 0;
    RepeatedLines lines;
};

/// How a line of that level starts, in the log and on the terminal.
std::string_view LogPrefix(LogLevel level);

}  // namespace cw
