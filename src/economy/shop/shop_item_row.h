#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Button;
class Image;
class ItemDefinition;
class ShopListView;
class Text;

/// One item in the shop. Every widget is optional.
class ShopItemRow : public Behaviour {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Text> priceText;
    Ref<Button> buyButton;
    Ref<GameObject> lockedOverlay;
    Ref<Text> descriptionText;

    static void Describe(Schema<ShopItemRow>& schema);

    Ref<ItemDefinition> Item() const { return item; }
    /// Also names the row's object after the item.
    void Setup(Ref<ItemDefinition> shownItem, Ref<ShopListView> owningList);
    void RefreshLock();
    void OnBuyClicked();

private:
    Ref<ItemDefinition> item;
    Ref<ShopListView> list;
};

}  // namespace cw
