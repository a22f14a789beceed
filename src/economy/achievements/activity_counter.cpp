/*
 * Keeps a running count in the preferences, shows it, and unlocks the goals it has reached.
 * Increment saves at once but unlocks nothing; Update does that, so a goal reached while the
 * service was unavailable is sent once it is there.
 */
#include "economy/achievements/activity_counter.h"

#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

constexpr const char* CountKey = "activity.count";

}  // namespace

void ActivityCounter::Describe(Schema<ActivityCounter>& schema)
{
    schema.Field("countText", &ActivityCounter::countText);
    schema.Action("Increment", &ActivityCounter::Increment);
}

void ActivityCounter::Increment()
{
    // Stops at the largest int, as signed overflow is undefined.
    count += count < std::numeric_limits<int>::max() ? 1 : 0;
    ShowCount();
    PlayerPrefs::SetInt(CountKey, count);
    PlayerPrefs::Save();
}

void ActivityCounter::Awake()
{
    TakeInstance();
    count = PlayerPrefs::GetInt(CountKey);
    ShowCount();
}

void ActivityCounter::Update()
{
    if (!Achievements::IsAvailable())
        return;
    // The sent flags are not stored: after a load with a count of 60, the goals 10, 20 and 50 are
    // sent again.
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (count >= Achievements::ActivityGoals[i].count && !std::exchange(sent[i], true))
            Achievements::Unlock(Achievements::ActivityGoals[i].achievement);
}

void ActivityCounter::ShowCount() const
{
    if (countText)
        countText->text = std::to_string(count);
}

}  // namespace cw
