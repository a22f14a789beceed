/*
 * Loads the item registry on first use and lists its items. Lookups by name or item come from
 * KeyedEntries, over the entries described here.
 */
#include "core/assets/named_asset_registry.h"

#include "platform/assets/resources.h"
#include "platform/scene/log.h"
#include "platform/scene/schema.h"

namespace cw {

void NamedAssetEntry::Describe(Schema<NamedAssetEntry>& schema)
{
    schema.Field("name", &NamedAssetEntry::name);
    schema.Field("asset", &NamedAssetEntry::asset);
}

void NamedAssetRegistry::Describe(Schema<NamedAssetRegistry>& schema)
{
    schema.Field("entries", &NamedAssetRegistry::entries);
}

Ref<NamedAssetRegistry> NamedAssetRegistry::Instance()
{
    static Ref<NamedAssetRegistry> instance;
    // A failed load is not remembered: the next call tries again, and warns again if it fails.
    if (!instance)
        instance = Resources::Load<NamedAssetRegistry>("items");
    if (!instance)
        Log::Warning("The content has no item registry.");
    return instance;
}

std::vector<Ref<ItemDefinition>> NamedAssetRegistry::GetAllAssets() const
{
    std::vector<Ref<ItemDefinition>> assets(entries.size());
    std::ranges::transform(entries, assets.begin(), &Entry::asset);
    // Entries without an item are dropped, so positions in the result need not match those in
    // `entries` or GetAllNames.
    RemoveDead(assets);
    return assets;
}

}  // namespace cw
