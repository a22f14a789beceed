#include "core/ui/save_notice_board.h"

#include "platform/scene/schema.h"
#include "platform/storage/storage_notices.h"
#include "platform/ui/text.h"

namespace cw {

void SaveNoticeBoard::Describe(Schema<SaveNoticeBoard>& schema)
{
    schema.Field("panel", &SaveNoticeBoard::panel);
    schema.Field("message", &SaveNoticeBoard::message);
    schema.Field("duration", &SaveNoticeBoard::duration);
}

void SaveNoticeBoard::Update()
{
    remaining -= Time::UnscaledDeltaTime();
    if (remaining <= 0) {
        const std::optional<std::string> next = StorageNotices::TakeNext();
        passing = next.value_or("");
        remaining = next ? duration : 0;
    }
    std::vector<std::string> lines = StorageNotices::Held();
    if (!passing.empty())
        lines.push_back(passing);
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    if (message)
        message->text = text;
    SetActive(panel, !text.empty());
}

}  // namespace cw
