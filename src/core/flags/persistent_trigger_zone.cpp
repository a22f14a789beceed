#include "core/flags/persistent_trigger_zone.h"

#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

void PersistentTriggerZone::Describe(Schema<PersistentTriggerZone>& schema)
{
    schema.Field("onEnter", &PersistentTriggerZone::onEnter);
    schema.Field("prefsKey", &PersistentTriggerZone::prefsKey);
}

void PersistentTriggerZone::Start()
{
    triggeredState = PlayerPrefs::GetInt(prefsKey);
    if (triggeredState == 1)
        Destroy(gameObject);
}

void PersistentTriggerZone::OnTriggerEnter(Collider& other)
{
    // Its object lasts to the end of the frame, long enough to be entered again.
    if (triggeredState == 1 || !other.CompareTag("Player"))
        return;
    triggeredState = 1;
    onEnter.Invoke();
    Destroy(gameObject);
    PlayerPrefs::SetInt(prefsKey, triggeredState);
    PlayerPrefs::Save();
}

}  // namespace cw
