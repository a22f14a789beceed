/*
 * Folds repeated log lines and writes the rest to a file of limited size. A line goes from
 * LogFile::Write to RepeatedLines::Add, which passes the first of its kind through Put and counts
 * the others until Flush writes the counts. Put hands lines to the writer, which for a LogFile is
 * Append.
 */
#include "platform/storage/log_file.h"

namespace cw {

void RepeatedLines::Add(LogLevel level, std::string_view line, std::string_view kind)
{
    const auto now = clock();
    if (spanStart && now - *spanStart >= Span)
        Flush();
    if (!spanStart)
        spanStart = now;
    // The level is part of the key, so a warning and an error with the same text are counted
    // apart.
    std::pair<LogLevel, std::string> key{level, std::string(kind.empty() ? line.substr(0, KnownBytes) : kind)};
    if (const auto found = indexOf.find(key); found != indexOf.end()) {
        Known& known = this->known[found->second];
        ++known.repeats;
        known.allAlike = known.allAlike && known.line == line.substr(0, KnownBytes);
        return;
    }
    // The index stored is the position the line is about to take, so it must be read before
    // push_back.
    if (known.size() < MaxKnownLines) {
        indexOf.emplace(std::move(key), known.size());
        known.push_back({level, std::string(line.substr(0, KnownBytes))});
    }
    Put(level, line);
}

void RepeatedLines::Flush()
{
    for (const Known& each : known) {
        if (each.repeats > 0)
            Put(each.level, Format("({} more {}: {})", each.repeats,
                                   each.allAlike ? (each.repeats == 1 ? "time" : "times") : "of its kind", each.line));
    }
    known.clear();
    indexOf.clear();
    spanStart.reset();
}

void RepeatedLines::Put(LogLevel level, std::string_view line)
{
    if (written >= limit)
        return;
    // Counts the prefix and newline too. With a limit of 100 and 80 written, a 30-byte Info line
    // makes 111: the notice replaces it, and later calls return at once.
    written += LogPrefix(level).size() + line.size() + 1;
    if (written < limit)
        return write(level, line);
    write(LogLevel::Info, "(That is as much as this shows in one run. The log in the data folder goes on.)");
}

// `lines` is declared last and so destroyed first: its final Flush still finds the stream open.
LogFile::LogFile(std::filesystem::path file, std::uintmax_t limit, RepeatedLines::Clock clock)
    : file(std::move(file)),
      limit(limit),
      lines([this](LogLevel level, std::string_view line) { Append(level, line); }, std::move(clock))
{
    std::error_code error;
    std::filesystem::rename(this->file, PreviousOf(this->file), error);
    // What is left of the earlier part of the last run's log is older than the previous log.
    std::filesystem::remove(EarlierOf(this->file), error);
    Open();
}

std::filesystem::path LogFile::PreviousOf(const std::filesystem::path& file)
{
    // "game.log" becomes "game.previous.log".
    return std::filesystem::path(file).replace_extension(".previous" + file.extension().string());
}

std::filesystem::path LogFile::EarlierOf(const std::filesystem::path& file)
{
    return std::filesystem::path(file).replace_extension(".earlier" + file.extension().string());
}

void LogFile::Open()
{
    stream = std::ofstream(file);
    size = 0;
}

void LogFile::Append(LogLevel level, std::string_view line)
{
    line = line.substr(0, MaxLineBytes);
    const std::string_view prefix = LogPrefix(level);
    // An empty file is never moved away, even for a line longer than the limit.
    if (size > 0 && size + prefix.size() + line.size() + 1 > limit) {
        stream.close();
        std::error_code error;
        std::filesystem::rename(file, EarlierOf(file), error);
        Open();
    }
    stream << prefix << line << '\n' << std::flush;
    size += prefix.size() + line.size() + 1;
}

std::string_view LogPrefix(LogLevel level)
{
    return level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
}

}  // namespace cw
