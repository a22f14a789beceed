/*
 * Rebuilds the text about saving trouble on each update: held states first, then the notice now
 * showing and, if `past` is set, earlier ones. A board without `past` also reports the time in
 * view.
 */
#include "core/ui/save_notice_board.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/storage/storage_notices.h"
#include "platform/ui/text.h"

namespace cw {

void SaveNoticeBoard::Describe(Schema<SaveNoticeBoard>& schema)
{
    schema.Field("panel", &SaveNoticeBoard::panel);
    schema.Field("message", &SaveNoticeBoard::message);
    schema.Field("duration", &SaveNoticeBoard::duration);
    schema.Field("past", &SaveNoticeBoard::past);
}

void SaveNoticeBoard::Update()
{
    std::vector<std::string> lines = StorageNotices::Held();
    const std::optional<std::string> showing = StorageNotices::Showing();
    if (showing)
        lines.push_back(*showing);
    // A negative setting counts as 0; cast directly, it would become a huge size.
    const auto latest = static_cast<std::size_t>(std::max(past, 0));
    if (latest > 0) {
        for (const std::string& seen : StorageNotices::Past(latest))
            lines.push_back(seen);
        // Cuts from the end: with `past` at 2, a held line, the showing notice and two past ones
        // shrink to the first two.
        if (lines.size() > latest)
            lines.resize(latest);
    }
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    if (message)
        message->text = text;
    SetActive(panel, !text.empty());
    // The cursor is captured only in play: every panel and menu frees it.
    if (showing && latest == 0 && !away && Cursor::LockState() == CursorLockMode::Locked)
        StorageNotices::Seen(Time::UnscaledDeltaTime(), duration);
}

}  // namespace cw
