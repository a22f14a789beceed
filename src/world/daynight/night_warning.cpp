/*
 * Keeps one clock, elapsed, from which Show derives on each frame whether the card or the
 * countdown line is visible. Skipping the card just moves that clock forward, so no separate flag
 * is needed.
 */
#include "world/daynight/night_warning.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

/// "1:05", rounded up, so that it reads 0:00 only at nightfall.
std::string Clock(float seconds)
{
    // 64.2 seconds become 65 and read "1:05"; a timer past the day's length gives a negative
    // number, which is held at 0:00.
    const int whole = std::max(Mathf::CeilToInt(seconds), 0);
    return Format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void NightWarning::Describe(Schema<NightWarning>& schema)
{
    schema.Field("banner", &NightWarning::banner);
    schema.Field("reminder", &NightWarning::reminder);
    schema.Field("countdown", &NightWarning::countdown);
    schema.Field("prefix", &NightWarning::prefix);
    schema.Field("bannerTime", &NightWarning::bannerTime);
    schema.Field("onShown", &NightWarning::onShown);
    schema.Action("SkipBanner", &NightWarning::SkipBanner);
}

void NightWarning::SkipBanner()
{
    // Never turns the clock back. Called before Start, it also keeps onShown from being invoked.
    elapsed = std::max(elapsed, bannerTime);
    Show();
}

void NightWarning::Start()
{
    if (elapsed < bannerTime)
        onShown.Invoke();
    Show();
}

void NightWarning::Update()
{
    elapsed += Time::DeltaTime();
    Show();
}

void NightWarning::Show()
{
    const bool early = elapsed < bannerTime;
    SetActive(banner, early);
    SetActive(reminder, !early);
    const auto cycle = DayNightCycle::Instance();
    if (!early && countdown && cycle)
        countdown->text = prefix + Clock(cycle->dayLength - cycle->timer);
}

}  // namespace cw
