/*
 * Loads the prefab registry on first use and looks up prefabs by key, logging what is missing.
 */
#include "core/assets/prefab_registry.h"

#include "platform/assets/resources.h"
#include "platform/scene/log.h"
#include "platform/scene/schema.h"

namespace cw {

void PrefabEntry::Describe(Schema<PrefabEntry>& schema)
{
    schema.Field("key", &PrefabEntry::key);
    schema.Field("prefab", &PrefabEntry::prefab);
}

void PrefabRegistry::Describe(Schema<PrefabRegistry>& schema)
{
    schema.Field("entries", &PrefabRegistry::entries);
}

Ref<PrefabRegistry> PrefabRegistry::Instance()
{
    static Ref<PrefabRegistry> instance;
    // While loading fails, each call tries again and logs the error again.
    if (!instance)
        instance = Resources::Load<PrefabRegistry>("prefabs");
    if (!instance)
        Log::Error("The content has no prefab registry.");
    return instance;
}

Ref<GameObject> PrefabRegistry::Get(std::string_view key) const
{
    const Ref<GameObject> prefab = Find(key);
    // An empty key gives null silently. An entry without a prefab counts as missing, since Find
    // leaves it out, and so brings the warning.
    if (!prefab && !key.empty())
        Log::Warning("The prefab registry has no key '{}'.", key);
    return prefab;
}

}  // namespace cw
