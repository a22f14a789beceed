#pragma once

#include "core/assets/keyed_entries.h"
#include "platform/scene/game_object.h"

namespace cw {

struct PrefabEntry {
    std::string key;
    Ref<GameObject> prefab;

    static void Describe(Schema<PrefabEntry>& schema);
};

/// The prefabs that saved objects are made from, under keys that stay the same when a file moves.
/// The shipped one is in content/data/prefab_registry.yaml.
class PrefabRegistry : public Asset,
                       public KeyedEntries<PrefabEntry, GameObject, &PrefabEntry::key, &PrefabEntry::prefab> {
public:
    using Entry = PrefabEntry;

    static void Describe(Schema<PrefabRegistry>& schema);
    /// Null, with an error, when content has none.
    static Ref<PrefabRegistry> Instance();

    /// Null, with a warning, for a key that it does not hold.
    Ref<GameObject> Get(std::string_view key) const;
    /// Empty for a prefab that it does not hold.
    std::string GetKey(Ref<GameObject> prefab) const { return KeyOf(prefab).value_or(""); }
    std::vector<std::string> GetAllKeys() const { return Keys(); }
};

}  // namespace cw
