#pragma once

#include "platform/scene/event.h"
#include "platform/scene/game_object.h"

namespace cw {

class Texture;

/// Something that can be bought, collected and placed.
class ItemDefinition : public Asset {
public:
    std::string id;  ///< Also the name that the player sees.
    Ref<Texture> icon;
    std::string description;
    int categoryMask = 1;  ///< A container takes the item when its own mask has all of these bits.
    int price = 0;
    Ref<GameObject> prefab;
    Ref<GameObject> previewPrefab;
    bool requiresUnlock = false;
    std::string unlockId;  ///< Empty derives the unlock key from `id`.
    bool canRotate = true;
    bool raisesEvent = false;  ///< Using it raises it through the GameEventHub, and places nothing.
    /// Nothing uses it up, so one is enough for good: the shop sells no second while one is owned or on its way.
    bool keptForGood = false;
    /// Once it is paid for and on its way: for a hint that asks for this item and no other.
    Event<> onBought;

    static void Describe(Schema<ItemDefinition>& schema);

    std::string UnlockKey() const;
    /// Without a ProgressionRegistry, an item that needs unlocking is locked.
    bool IsUnlocked() const;
    void Unlock();
    /// False while it is locked, and without a wallet.
    bool CanAfford() const;
    std::string GetStatusText() const;
    void RaiseEvent();
};

}  // namespace cw
