#pragma once

#include "platform/scene/value_type.h"

namespace cw {

/// What the player holds in view. The numbers are stored in the preferences.
enum class InteractionViewMode { None = 0, Carry = 1, Home = 2, Night = 3, Page = 4 };

EnumDescription DescribeEnum(InteractionViewMode);

struct ViewHistoryEntry {
    InteractionViewMode mode = InteractionViewMode::None;
    std::string page;

    bool Matches(InteractionViewMode otherMode, std::string_view otherPage) const;
    std::string ToString() const;
};

/// The latest carry and home views that were left, oldest first.
class ViewHistory {
public:
    /// Passes over every other mode, and a repeat of the last entry.
    void PushHistory(InteractionViewMode mode);
    /// Home when there is no entry.
    InteractionViewMode LastMode() const;
    int Count() const { return static_cast<int>(entries.size()); }
    void Clear() { entries.clear(); }

    /// These three work on the preferences and leave the flush to the caller.
    void Store() const;
    void Load();
    static void DeleteStored();

private:
    std::vector<ViewHistoryEntry> entries;
};

}  // namespace cw
