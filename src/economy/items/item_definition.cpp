/*
 * Decides whether the player may have an item and passes on its unlocking and its event. The
 * definition keeps no unlocked state: IsUnlocked asks the ProgressionRegistry under the key from
 * UnlockKey, and CanAfford builds on that answer before it asks the wallet. Where a needed
 * registry or wallet is absent, the answer is no and a line is logged.
 */
#include "economy/items/item_definition.h"

#include "core/events/game_event_hub.h"
#include "economy/progression/progression_registry.h"
#include "economy/wallet/money_wallet.h"
#include "platform/rendering/texture.h"
#include "platform/scene/schema.h"

namespace cw {

void ItemDefinition::Describe(Schema<ItemDefinition>& schema)
{
    schema.Field("id", &ItemDefinition::id);
    schema.Field("icon", &ItemDefinition::icon);
    schema.Field("description", &ItemDefinition::description);
    schema.Field("categoryMask", &ItemDefinition::categoryMask);
    schema.Field("price", &ItemDefinition::price);
    schema.Field("prefab", &ItemDefinition::prefab);
    schema.Field("previewPrefab", &ItemDefinition::previewPrefab);
    schema.Field("requiresUnlock", &ItemDefinition::requiresUnlock);
    schema.Field("unlockId", &ItemDefinition::unlockId);
    schema.Field("canRotate", &ItemDefinition::canRotate);
    schema.Field("raisesEvent", &ItemDefinition::raisesEvent);
    schema.Field("keptForGood", &ItemDefinition::keptForGood);
    schema.Field("onBought", &ItemDefinition::onBought);
    schema.Action("Unlock", &ItemDefinition::Unlock);
    schema.Action("RaiseEvent", &ItemDefinition::RaiseEvent);
    schema.Check([](const ItemDefinition& item) -> std::string {
        // Owned and unlocked items are stored as lists joined with commas.
        const bool hasComma = (item.Name() + item.id + item.unlockId).find(',') != std::string::npos;
        // An id such as red,hat would read back from such a list as two entries, red and hat.
        return hasComma ? "an item's name, id and unlockId cannot contain a comma" : "";
    });
}

std::string ItemDefinition::UnlockKey() const
{
    // An id of wheel gives wheel_unlocked. Changing the id therefore changes the key, and unlocks
    // recorded under the old one no longer count, unless unlockId is set. Items with the same
    // unlockId unlock together.
    return unlockId.empty() ? id + "_unlocked" : unlockId;
}

bool ItemDefinition::IsUnlocked() const
{
    // Tested before the registry is looked up, so that free items work in scenes without one.
    if (!requiresUnlock)
        return true;
    if (const Ref<ProgressionRegistry> registry = ProgressionRegistry::Instance())
        return registry->IsUnlocked(UnlockKey());
    Log::Warning("{} counts as locked: the scene has no ProgressionRegistry.", id);
    return false;
}

void ItemDefinition::Unlock()
{
    const Ref<ProgressionRegistry> registry = ProgressionRegistry::Instance();
    if (!requiresUnlock) {
        Log::Warning("{} needs no unlocking.", id);
    } else if (!registry) {
        Log::Error("{} cannot be unlocked: the scene has no ProgressionRegistry.", id);
    } else {
        registry->Unlock(UnlockKey());
        Log::Info("{} is unlocked.", id);
    }
}

bool ItemDefinition::CanAfford() const
{
    // The lock comes before the price, so a locked item is not affordable however much money there
    // is.
    if (!IsUnlocked())
        return false;
    if (const Ref<MoneyWallet> wallet = MoneyWallet::Instance())
        return wallet->CanAfford(static_cast<float>(price));
    Log::Warning("{} cannot be afforded: the scene has no MoneyWallet.", id);
    return false;
}

std::string ItemDefinition::GetStatusText() const
{
    if (!requiresUnlock)
        return "Available";
    // Without a registry this reads Locked, and IsUnlocked logs its warning at each call.
    return IsUnlocked() ? "Unlocked" : "Locked";
}

void ItemDefinition::RaiseEvent()
{
    if (!raisesEvent) {
        Log::Warning("{} raises no event.", id);
        return;
    }
    Log::Info("{} raises its event.", id);
    // The item itself goes to the hub, which tells it which item was used.
    GameEventHub::Raise(this);
}

}  // namespace cw
