/*
 * Picks which of two objects is active from a stored number that is read once at the start;
 * marking it as seen only writes the number and leaves the scene alone.
 */
#include "core/flags/prefs_flag_panel_toggle.h"

#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

void PrefsFlagPanelToggle::Describe(Schema<PrefsFlagPanelToggle>& schema)
{
    schema.Field("beforeObject", &PrefsFlagPanelToggle::beforeObject);
    schema.Field("afterObject", &PrefsFlagPanelToggle::afterObject);
    schema.Action("MarkSeen", &PrefsFlagPanelToggle::MarkSeen);
}

void PrefsFlagPanelToggle::Start()
{
    seenFlag = PlayerPrefs::GetFloat(SeenKey);
    // Another number, such as 0.5, leaves both objects as they were authored.
    if (seenFlag != 0 && seenFlag != 1)
        return;
    if (afterObject)
        afterObject->SetActive(seenFlag == 1);
    if (beforeObject)
        beforeObject->SetActive(seenFlag == 0);
}

void PrefsFlagPanelToggle::MarkSeen()
{
    seenFlag = 1;
    PlayerPrefs::SetFloat(SeenKey, seenFlag);
    PlayerPrefs::Save();
}

}  // namespace cw
