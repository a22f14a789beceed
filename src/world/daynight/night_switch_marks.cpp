/*
 * Shows one of two marks by whether the cycle is disabled, and a note only when a disabled cycle
 * is still in a night.
 */
#include "world/daynight/night_switch_marks.h"

#include "platform/scene/schema.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {

void NightSwitchMarks::Describe(Schema<NightSwitchMarks>& schema)
{
    schema.Field("onMark", &NightSwitchMarks::onMark);
    schema.Field("offMark", &NightSwitchMarks::offMark);
    schema.Field("lastNightNote", &NightSwitchMarks::lastNightNote);
    schema.Action("Show", &NightSwitchMarks::Show);
}

void NightSwitchMarks::Show()
{
    const Ref<DayNightCycle> cycle = DayNightCycle::Instance();
    // Each condition tests the cycle first, so without one all three objects go off.
    SetActive(onMark, cycle && !cycle->IsDisabled());
    SetActive(offMark, cycle && cycle->IsDisabled());
    SetActive(lastNightNote, cycle && cycle->IsDisabled() && cycle->IsNight());
}

}  // namespace cw
