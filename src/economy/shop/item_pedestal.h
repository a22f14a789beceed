#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class ItemDefinition;

/// A bought item waiting to be collected. Using it does not remove it: the scene does that from `onUsed`.
class ItemPedestal : public Behaviour {
public:
    Ref<ItemDefinition> item;
    std::string itemName;  ///< Saved; `item` is found from it.
    Ref<GameObject> effectPrefab;
    std::string iconTag;         ///< The last active image with this tag shows the item's icon.
    float iconDelay = 0.1f;      ///< Seconds.
    Ref<GameObject> hintPrefab;  ///< Shown the first time the player uses any pedestal.
    Event<> onUsed;

    ItemPedestal();
    static void Describe(Schema<ItemPedestal>& schema);

    void SetItem(Ref<ItemDefinition> value);
    void SetItemByInstanceId(ObjectId instanceId);
    /// 0 unless SetItemByInstanceId was used.
    ObjectId CatalogueInstanceId() const { return catalogueInstanceId; }
    void ResolveItem();
    void NameAfterItem();
    /// Adds one unit to the collection, each time while the component is enabled. One that must give its unit only once
    /// switches itself off from `onUsed`.
    void Use();
    void ShowHintOnce();

private:
    void Start() override;
    Routine IconRoutine();

    ObjectId catalogueInstanceId = 0;
};

}  // namespace cw
