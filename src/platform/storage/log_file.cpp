#include "platform/storage/log_file.h"

namespace cw {

void RepeatedLines::Add(LogLevel level, std::string_view line)
{
    if (level == lastLevel && line == last) {
        ++repeats;
        return;
    }
    Flush();
    lastLevel = level;
    last = line;
    write(level, line);
}

void RepeatedLines::Flush()
{
    if (repeats > 0)
        write(lastLevel, Format("(the line above came {} more time{})", repeats, repeats == 1 ? "" : "s"));
    repeats = 0;
}

LogFile::LogFile(std::filesystem::path file, std::uintmax_t limit) : file(std::move(file)), limit(limit)
{
    Open();
}

std::filesystem::path LogFile::PreviousOf(const std::filesystem::path& file)
{
    return std::filesystem::path(file).replace_extension(".previous" + file.extension().string());
}

void LogFile::Open()
{
    std::error_code error;
    std::filesystem::rename(file, PreviousOf(file), error);
    stream = std::ofstream(file);
    size = 0;
}

void LogFile::Append(LogLevel level, std::string_view line)
{
    line = line.substr(0, MaxLineBytes);
    const std::string_view prefix = LogPrefix(level);
    if (size > 0 && size + prefix.size() + line.size() + 1 > limit) {
        stream.close();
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
