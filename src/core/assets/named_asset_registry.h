#pragma once

#include "core/assets/keyed_entries.h"
#include "economy/items/item_definition.h"

namespace cw {

struct NamedAssetEntry {
    std::string name;
    Ref<ItemDefinition> asset;

    static void Describe(Schema<NamedAssetEntry>& schema);
};

/// The items, under the names by which they are stored. The shipped one is in content/data/item_registry.yaml.
class NamedAssetRegistry
    : public Asset,
      public KeyedEntries<NamedAssetEntry, ItemDefinition, &NamedAssetEntry::name, &NamedAssetEntry::asset> {
public:
    using Entry = NamedAssetEntry;

    static void Describe(Schema<NamedAssetRegistry>& schema);
    /// Null, with a warning, when content has none.
    static Ref<NamedAssetRegistry> Instance();

    /// Null for a name that it does not hold.
    Ref<ItemDefinition> Get(std::string_view name) const { return Find(name); }
    /// The asset's own name for an item that it does not hold; empty for null.
    std::string GetName(Ref<ItemDefinition> item) const { return item ? KeyOf(item).value_or(item->Name()) : ""; }
    std::vector<std::string> GetAllNames() const { return Keys(); }
    std::vector<Ref<ItemDefinition>> GetAllAssets() const;
};

}  // namespace cw
