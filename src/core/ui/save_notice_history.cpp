#include "core/ui/save_notice_history.h"

#include "platform/scene/schema.h"
#include "platform/storage/storage_notices.h"
#include "platform/ui/text.h"

namespace cw {

void SaveNoticeHistory::Describe(Schema<SaveNoticeHistory>& schema)
{
    schema.Field("panel", &SaveNoticeHistory::panel);
    schema.Field("message", &SaveNoticeHistory::message);
    schema.Field("count", &SaveNoticeHistory::count);
}

void SaveNoticeHistory::Update()
{
    // What waits to be seen is read here as well: the board under the pause panel is out of view.
    std::vector<std::string> lines = StorageNotices::Held();
    if (const std::optional<std::string> showing = StorageNotices::Showing())
        lines.push_back(*showing);
    for (const std::string& past : StorageNotices::Past(static_cast<std::size_t>(std::max(count, 0))))
        lines.push_back(past);
    if (std::ssize(lines) > count)
        lines.resize(static_cast<std::size_t>(std::max(count, 0)));
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    if (message)
        message->text = text;
    SetActive(panel, !text.empty());
}

}  // namespace cw
