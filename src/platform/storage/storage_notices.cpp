/*
 * Keeps one shared board with a queue of posted texts and a map that holds at most one text for
 * each topic. The screen reads the front of the queue through Showing, and both Seen and TakeNext
 * end in Retire, which moves that front text into the history that Past reads. Held texts stay out
 * of the queue and the history, though Clear can post a closing text when one is removed.
 */
#include "platform/storage/storage_notices.h"

#include "platform/scene/run_static.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>

namespace cw {
namespace {

struct Posted {
    std::string key;  ///< Empty unless it may be revised.
    std::string text;
};

struct Board {
    std::deque<Posted> waiting;
    double inView = 0;  ///< Of the first waiting text.
    std::deque<std::string> past;
    std::map<StorageNotices::Topic, std::string> held;
};

/// Enough to read again what one start and one run can find.
constexpr std::size_t PastKept = 8;

RunStatic<Board> board;

std::optional<std::string> Retire()
{
    if (board->waiting.empty())
        return std::nullopt;
    std::string text = std::move(board->waiting.front().text);
    board->waiting.pop_front();
    // The time counts for the front text alone, so the next one must start from zero.
    board->inView = 0;
    board->past.push_front(text);
    if (board->past.size() > PastKept)
        board->past.pop_back();
    return text;
}

}  // namespace

void StorageNotices::Post(std::string text)
{
    board->waiting.push_back({{}, std::move(text)});
}

void StorageNotices::Revise(std::string_view key, std::string text)
{
    // A revised text keeps its place in the queue, and the front one also keeps the time it has
    // been in view. The key must not be empty, since texts from Post carry an empty key and would
    // match it.
    const auto posted = std::ranges::find(board->waiting, key, &Posted::key);
    if (posted != board->waiting.end())
        posted->text = std::move(text);
    else
        board->waiting.push_back({std::string(key), std::move(text)});
}

void StorageNotices::Hold(Topic topic, std::string text)
{
    board->held[topic] = std::move(text);
}

void StorageNotices::Clear(Topic topic, std::string_view afterwards)
{
    // The erase gives 0 when the topic held nothing, so a closing text is not posted for trouble
    // that was never shown.
    if (board->held.erase(topic) && !afterwards.empty())
        Post(std::string(afterwards));
}

bool StorageNotices::Holds(Topic topic)
{
    return board->held.contains(topic);
}

std::string StorageNotices::Describe(std::error_code error)
{
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        return "the disk is full";
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
        error == std::errc::operation_not_permitted)
        return "the data folder cannot be written to";
    if (error == std::errc::device_or_resource_busy)
        return "another copy of the game is using the data folder";
    std::string message = error.message();
    // The cast to unsigned char matters because tolower is undefined for the negative values a
    // plain char can have.
    if (!message.empty())
        message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return message;
}

std::optional<std::string> StorageNotices::Showing()
{
    return board->waiting.empty() ? std::nullopt : std::optional(board->waiting.front().text);
}

void StorageNotices::Seen(double seconds, double needed)
{
    if (board->waiting.empty())
        return;
    // Surplus time is not carried over: with 4 needed, 3.9 and then 0.2 retire the text, and the
    // next one starts at 0.
    board->inView += seconds;
    if (board->inView >= needed)
        Retire();
}

std::optional<std::string> StorageNotices::TakeNext()
{
    return Retire();
}

std::vector<std::string> StorageNotices::Held()
{
    std::vector<std::string> texts;
    for (const auto& [topic, text] : board->held)
        texts.push_back(text);
    return texts;
}

std::vector<std::string> StorageNotices::Past(std::size_t count)
{
    return {board->past.begin(),
            board->past.begin() + static_cast<std::ptrdiff_t>(std::min(count, board->past.size()))};
}

}  // namespace cw
