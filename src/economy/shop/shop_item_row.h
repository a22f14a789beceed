#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Button;
class Image;
class ItemDefinition;
class ShopListView;
class Text;

/// One item in the shop. Every widget is optional.
///
/// While an item that is kept for good is owned or waits on the delivery pad, its row shows `ownedMark` in place of the
/// buy button.
class ShopItemRow : public Behaviour {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Text> priceText;
    Ref<Button> buyButton;
    Ref<GameObject> lockedOverlay;
    Ref<Text> descriptionText;
    Ref<GameObject> ownedMark;

    static void Describe(Schema<ShopItemRow>& schema);

    Ref<ItemDefinition> Item() const { return item; }
    /// Also names the row's object after the item.
    void Setup(Ref<ItemDefinition> shownItem, Ref<ShopListView> owningList);
    /// Also writes the description again, whose figures may have changed since.
    void RefreshLock();
    void OnBuyClicked();
    /// One is kept for good, and the player has it or it is on its way.
    bool IsHeldForGood() const;

private:
    void ShowDescription();

    Ref<ItemDefinition> item;
    Ref<ShopListView> list;
};

}  // namespace cw
