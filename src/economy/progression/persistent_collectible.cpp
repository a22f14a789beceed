/*
 * Counts a collectible in the WorldRegistry and destroys it, either as it is collected or at Start
 * when its key already holds 1; both paths end in CountAndVanish.
 */
#include "economy/progression/persistent_collectible.h"

#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "world/creatures/world_registry.h"

namespace cw {

void PersistentCollectible::Describe(Schema<PersistentCollectible>& schema)
{
    using Self = PersistentCollectible;
    schema.Field("collectedKey", &Self::collectedKey);
    schema.Action("Collect", &Self::Collect);
}

void PersistentCollectible::Collect(float)
{
    PlayerPrefs::SetInt(collectedKey, 1);
    PlayerPrefs::Save();
    CountAndVanish();
}

void PersistentCollectible::Start()
{
    // Fetched before the stored key is read, since CountAndVanish counts through this reference.
    registry = WorldRegistry::Instance();
    if (PlayerPrefs::GetInt(collectedKey) == 1)
        CountAndVanish();
}

void PersistentCollectible::CountAndVanish()
{
    // Its object lasts to the end of the frame, long enough to be collected again.
    if (!std::exchange(counted, true) && registry)
        registry->CountCollectible();
    Destroy(gameObject);
}

}  // namespace cw
