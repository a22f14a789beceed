#include "platform/storage/storage_notices.h"

#include "platform/scene/run_static.h"

#include <cctype>
#include <deque>
#include <map>

namespace cw {
namespace {

struct Board {
    std::deque<std::string> posted;
    std::map<StorageNotices::Topic, std::string> held;
};

RunStatic<Board> board;

}  // namespace

void StorageNotices::Post(std::string text)
{
    board->posted.push_back(std::move(text));
}

void StorageNotices::Hold(Topic topic, std::string text)
{
    board->held[topic] = std::move(text);
}

void StorageNotices::Clear(Topic topic, std::string_view afterwards)
{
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
    std::string message = error.message();
    if (!message.empty())
        message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return message;
}

std::optional<std::string> StorageNotices::TakeNext()
{
    if (board->posted.empty())
        return std::nullopt;
    std::string text = std::move(board->posted.front());
    board->posted.pop_front();
    return text;
}

std::vector<std::string> StorageNotices::Held()
{
    std::vector<std::string> texts;
    for (const auto& [topic, text] : board->held)
        texts.push_back(text);
    return texts;
}

}  // namespace cw
