/*
 * Keeps a short, bounded trail of the carry and home views and moves it to and from the
 * preferences. Night and pages are filtered out both when pushing and when loading, so LastMode
 * can only answer Carry or Home.
 */
#include "interaction/controller/view_history.h"

#include "platform/scene/log.h"
#include "platform/storage/player_prefs.h"

namespace cw {
namespace {

using Mode = InteractionViewMode;

constexpr int Capacity = 10;
constexpr const char* CountKey = "view.historyCount";

std::string ModeKey(int index)
{
    return Format("view.historyMode{}", index);
}
std::string PageKey(int index)
{
    return Format("view.historyPage{}", index);
}
bool IsRecorded(Mode mode)
{
    return mode == Mode::Carry || mode == Mode::Home;
}

}  // namespace

EnumDescription DescribeEnum(InteractionViewMode)
{
    // Listed in the order of the enum's numbers, because ToString uses the number as an index.
    return {"InteractionViewMode",
            {{Mode::None, "None"},
             {Mode::Carry, "Carry"},
             {Mode::Home, "Home"},
             {Mode::Night, "Night"},
             {Mode::Page, "Page"}}};
}

bool ViewHistoryEntry::Matches(Mode otherMode, std::string_view otherPage) const
{
    // The page counts only in Page mode; for the others it is ignored.
    return mode == otherMode && (mode != Mode::Page || page == otherPage);
}

std::string ViewHistoryEntry::ToString() const
{
    const std::string name = DescribeEnum(mode).enumerators.at(static_cast<std::size_t>(mode)).name;
    return mode == Mode::Page ? Format("{}({})", name, page) : name;
}

void ViewHistory::PushHistory(Mode mode)
{
    // Pushing Home, Carry, Carry leaves Home, Carry; another Home is then added, as only the last
    // entry is compared.
    if (!IsRecorded(mode) || (!entries.empty() && entries.back().Matches(mode, {})))
        return;
    entries.push_back({mode});
    // An eleventh entry pushes out the oldest.
    if (Count() > Capacity)
        entries.erase(entries.begin());
}

Mode ViewHistory::LastMode() const
{
    return entries.empty() ? Mode::Home : entries.back().mode;
}

void ViewHistory::Store() const
{
    // After a longer history, keys beyond the new count keep old values; the count stops Load from
    // reading them.
    PlayerPrefs::SetInt(CountKey, Count());
    for (int i = 0; i < Count(); ++i) {
        PlayerPrefs::SetInt(ModeKey(i), static_cast<int>(entries[i].mode));
        PlayerPrefs::SetString(PageKey(i), entries[i].page);
    }
}

void ViewHistory::Load()
{
    Clear();
    // The stored count is capped, and a mode that is not recorded is skipped, so fewer entries
    // than the count may come back.
    for (int i = 0; i < std::min(PlayerPrefs::GetInt(CountKey), Capacity); ++i)
        if (const auto mode = static_cast<Mode>(PlayerPrefs::GetInt(ModeKey(i))); IsRecorded(mode))
            entries.push_back({mode});
}

void ViewHistory::DeleteStored()
{
    PlayerPrefs::DeleteKey(CountKey);
    // Goes through every possible slot, not just the stored count, to catch leftovers of a longer
    // history.
    for (int i = 0; i < Capacity; ++i) {
        PlayerPrefs::DeleteKey(ModeKey(i));
        PlayerPrefs::DeleteKey(PageKey(i));
    }
}

}  // namespace cw
