/*
 * Treats the mere presence of a preference as the record that the event has been raised, so the
 * number stored under it is not looked at.
 */
#include "core/flags/one_shot_prefs_event.h"

#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

void OneShotPrefsEvent::Describe(Schema<OneShotPrefsEvent>& schema)
{
    schema.Field("prefsKey", &OneShotPrefsEvent::prefsKey);
    schema.Field("onFirstTime", &OneShotPrefsEvent::onFirstTime);
    schema.Action("Trigger", &OneShotPrefsEvent::Trigger);
}

void OneShotPrefsEvent::Trigger()
{
    if (PlayerPrefs::HasKey(prefsKey)) {
        Log::Info("{} has happened before.", prefsKey);
        return;
    }
    Log::Info("{} happens for the first time.", prefsKey);
    onFirstTime.Invoke();
    // Written after the event, so the listeners run while the key is still absent.
    PlayerPrefs::SetInt(prefsKey, 1);
    PlayerPrefs::Save();
}

}  // namespace cw
