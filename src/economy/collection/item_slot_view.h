#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Image;
class ItemDefinition;
class ItemStore;
class Text;
class Texture;

/// One slot of the collection. A click starts placing its item, or raises it as an event, and closes the panel, which
/// must be the slot's grandparent.
class ItemSlotView : public Behaviour {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Texture> emptySprite;
    Ref<ItemDefinition> item;
    std::string itemName;  ///< `item` is found from it when not set.

    static void Describe(Schema<ItemSlotView>& schema);

    void SetItem(Ref<ItemDefinition> value);
    void ResolveByName();
    void Refresh();
    void OnClick();

private:
    void Awake() override;
    void BeginPlacing();

    Ref<ItemStore> store;
    Ref<Transform> closeTarget;
};

}  // namespace cw
