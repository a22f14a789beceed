/*
 * Plays the shop from buying to placing. Buying takes money and leaves a pedestal, using the
 * pedestal adds a unit to the collection, and placing spends a unit on an object in the world. The
 * fixture opens one scene with the wallet, registry, collection and store; Reopen quits and opens
 * it again, so progress that still holds afterwards was read from storage.
 */
#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_pedestal_interactable.h"
#include "economy/shop/item_store.h"
#include "economy/shop/shop_item_row.h"
#include "economy/shop/shop_list_view.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/hands_test.h"
#include "platform/assets/resources.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"

namespace cw {
namespace {

class Shop : public HandsTest {
protected:
    Ref<ItemStore> store;
    Ref<ItemDefinition> lamp;

    Shop()
    {
        // Content must be in place before Open, which loads test_lamp from it. The cup is left out
        // of the store's catalogue.
        game.AddContent("data/test.yaml",
                        "ItemDefinition: {test_lamp: {id: Lamp, price: 30, prefab: "
                        "prefabs/test/lamp, previewPrefab: prefabs/test/ghost}, test_cup: {id: Cup}}");
        game.AddContent("prefabs/test/lamp.yaml", "name: Placed lamp");
        game.AddContent("prefabs/test/ghost.yaml", "name: Ghost");
        game.AddContent("prefabs/test/pedestal.yaml", "components: {ItemPedestal: {}}");
        game.AddContent("prefabs/test/slot.yaml", "components: {ItemSlotView: {}}");
        Open();
    }

    void Open()
    {
        AddPlayerAnd(R"(
- {name: Wall, tag: PlacementSurface, position: [0, 0, 5], boxCollider: {}}
- name: Shop
  children: [{name: Slots}]
  components:
    MoneyWallet: {}
    ProgressionRegistry: {}
    CollectionDisplay: {slotPrefab: prefabs/test/slot, defaultParent: Slots}
    ItemStore: {catalogue: [test_lamp], pedestalPrefab: prefabs/test/pedestal, deliveryPoint: ., placementCamera: /Eye,
                placementMask: Everything, placementAllowed: true})");
        // Fetched anew at each opening, since the store of the last scene goes with it.
        store = ItemStore::Instance();
        lamp = Resources::Load<ItemDefinition>("test_lamp");
    }

    void Reopen()
    {
        game.Quit();
        Open();
    }
};

TEST_F(Shop, ChargesOnlyWhenItCanDeliver)
{
    const auto wallet = MoneyWallet::Instance();
    wallet->SetMoney(29.5f);
    store->Buy(lamp);
    EXPECT_FALSE(FindObjectOfType<ItemPedestal>());

    wallet->SetMoney(30);
    // Without a delivery point the purchase fails with one error and the 30 stay in the wallet.
    const auto deliveryPoint = std::exchange(store->deliveryPoint, nullptr);
    store->Buy(lamp);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(wallet->Money(), 30);

    store->deliveryPoint = deliveryPoint;
    store->Buy(lamp);
    EXPECT_EQ(wallet->Money(), 0);
    FindObjectOfType<ItemPedestal>()->Use();
    EXPECT_EQ(CollectionDisplay::CountOf(lamp), 1);
}

TEST_F(Shop, ALockedRowSellsNothingUntilItsItemIsUnlocked)
{
    game.AddContent("prefabs/test/row.yaml", "components: {ShopItemRow: {buyButton: .}, Button: {}}");
    // Set before the list is built, so the row starts out locked.
    lamp->requiresUnlock = true;
    MoneyWallet::Instance()->SetMoney(30);
    const auto list = game.Add<ShopListView>(
        "- components: {ShopListView: {rowPrefab: prefabs/test/row, categories: [{categoryMask: 255, container: .}]}}");
    game.Step();
    list->Refresh();
    game.Step();
    ASSERT_EQ(list->transform->ChildCount(), 1);
    const auto row = FindObjectOfType<ShopItemRow>();
    // Called directly, past the disabled button, so the row must refuse by itself.
    row->OnBuyClicked();
    EXPECT_FALSE(row->buyButton->interactable);
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 30);

    lamp->Unlock();
    list->RefreshLocks();
    EXPECT_TRUE(row->buyButton->interactable);
    row->buyButton->onClick.Invoke();
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 0);
}

TEST_F(Shop, AGateIsPaidForOnce)
{
    // The first gate leaves 250, too little for the second. After reopening, the first is known as
    // bought and costs nothing more.
    MoneyWallet::Instance()->SetMoney(450);
    store->BuyUnlock200();
    store->BuyUnlock300();
    Reopen();
    store->BuyUnlock200();
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 250);
}

TEST_F(Shop, PlacingSpendsOneOwnedUnitAndBringsTheViewBack)
{
    store->StartPlacement(lamp, nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(store->IsPlacing());

    CollectionDisplay::Add(lamp);
    // Set before placement starts, so that the last check can tell whether placing has restored
    // it.
    eye->StartCarrying();
    store->StartPlacement(lamp, nullptr);
    // A second start while already placing must not leave a second ghost behind.
    store->StartPlacement(lamp, nullptr);
    player.Hold(KeyCode::E, 1);
    player.Press(KeyCode::Mouse0);
    const auto placed = GameObject::Find("Placed lamp")->transform;
    // The wall's centre is at z = 5 and its box is one deep, so its near face, where the lamp
    // lands, is at 4.5.
    EXPECT_THAT(placed->Position(), IsNear(Vector3{0, 0, 4.5f}, 1e-3f));
    // Holding E for one second turns it a quarter; the tolerance of 2 degrees leaves room for the
    // length of a frame.
    EXPECT_NEAR(placed->EulerAngles().y, 90, 2);
    EXPECT_FALSE(GameObject::Find("Ghost"));
    EXPECT_FALSE(store->Owns(lamp));
    EXPECT_TRUE(eye->IsCarrying());
}

TEST_F(Shop, APedestalWakesAsAnInteractableAndTakesAnItemFromWiring)
{
    // The lamp's instance id is known only at run time, so it is written into the YAML, and the
    // button's event passes it to the pedestal as an argument.
    const auto pedestal = game.Add<ItemPedestal>(R"(
- name: Parcel
  components: {ItemPedestal: {}, ItemPedestalInteractable: {id: parcel, isOn: true, linkedObject: Bow}}
  children: [{name: Bow, active: false}]
- name: Button
  components:
    Interactable:
      id: button
      onInteract: [{target: /Parcel, call: ItemPedestal.SetItemByInstanceId, with: )" +
                                                 std::to_string(lamp->InstanceId()) + "}]");
    EXPECT_TRUE(GameObject::Find("Parcel/Bow"));
    game.Step();
    GameObject::Find("Button")->GetComponent<Interactable>()->Interact();
    EXPECT_EQ(pedestal->item, lamp);
    EXPECT_EQ(pedestal->CatalogueInstanceId(), lamp->InstanceId());
    EXPECT_EQ(pedestal->GetComponent<ItemPedestalInteractable>()->GetPrompt(), "Collect: Lamp");
}

TEST_F(Shop, APedestalGivesAUnitForEachUseAndTheHintOnlyTheFirstTimeEver)
{
    game.AddContent("prefabs/test/hint.yaml", "tag: Hint");
    game.AddContent("prefabs/test/sparkle.yaml", "tag: Sparkle");
    const auto addPedestal = [&] {
        const auto pedestal = game.Add<ItemPedestalInteractable>(R"(
- position: [2, 0, 0]
  rotation: [0, 45, 0]
  components:
    ItemPedestal: {itemName: Lamp, hintPrefab: prefabs/test/hint, effectPrefab: prefabs/test/sparkle}
    ItemPedestalInteractable: {customPrompt: Unwrap})");
        // By the end of this step itemName must be resolved: "Lamp" is the id of the item, not its
        // asset name, test_lamp.
        game.Step();
        return pedestal;
    };
    const auto pedestal = addPedestal();
    EXPECT_EQ(pedestal->GetComponent<ItemPedestal>()->item, lamp) << "found by the item's id";
    EXPECT_EQ(pedestal->GetPrompt(), "Unwrap");
    EXPECT_TRUE(pedestal->Interact());
    EXPECT_TRUE(pedestal->Interact());
    EXPECT_EQ(CollectionDisplay::CountOf(lamp), 2);
    EXPECT_EQ(GameObject::FindAllWithTag("Hint").size(), 1u);
    const auto sparkles = GameObject::FindAllWithTag("Sparkle");
    ASSERT_EQ(sparkles.size(), 2u);
    // The effect takes the pedestal's position but not its rotation of 45 degrees.
    EXPECT_THAT(sparkles.front()->transform->Position(), IsNear(Vector3{2, 0, 0}, 1e-4f));
    EXPECT_EQ(sparkles.front()->transform->Rotation(), Quaternion::Identity);

    Reopen();
    // The two stored units become three, and what was stored about the hint keeps it from showing
    // again.
    addPedestal()->Interact();
    EXPECT_EQ(CollectionDisplay::CountOf(lamp), 3);
    EXPECT_THAT(GameObject::FindAllWithTag("Hint"), testing::IsEmpty());
}

TEST_F(Shop, TheCollectionStacksByTheHundredAndStoresRemovalsAtOnce)
{
    const auto slots = GameObject::Find("Slots")->transform;
    for (int i = 0; i < 101; ++i)
        CollectionDisplay::Add(lamp);
    // A hundred are in the first slot and one is in the second. Removing 99 leaves two, which fit
    // one slot.
    EXPECT_EQ(slots->ChildCount(), 2);

    CollectionDisplay::RemoveCount(lamp, 99);
    EXPECT_EQ(slots->ChildCount(), 1);
    EXPECT_EQ(CollectionDisplay::Instance()->DisplayedCount(lamp), 2);
    EXPECT_EQ(PlayerPrefs::GetString("store.owned"), "test_lamp,test_lamp");

    // Empty entries and the unknown name are skipped. Lamp matches by id and test_lamp by asset
    // name, which makes two.
    PlayerPrefs::SetString("store.owned", ",Lamp,,gone,test_lamp,");
    store->LoadInventory();
    EXPECT_EQ(store->OwnedCount(), 2);
}

TEST_F(Shop, AKindThatNoShelfTakesIsStillShownAndCounted)
{
    const auto display = CollectionDisplay::Instance();
    display->defaultParent = nullptr;
    CollectionDisplay::Add(lamp);
    const Ref<GameObject> slot = GameObject::Find("Lamp slot");
    ASSERT_TRUE(slot);
    CollectionDisplay::Add(lamp);
    EXPECT_EQ(display->DisplayedCount(lamp), 2);
    EXPECT_EQ(GameObject::Find("Lamp slot"), slot) << "a count that changes is no rebuild";
}

TEST_F(Shop, AKindThatOutgrowsItsSlotKeepsItsPlaceOnTheShelf)
{
    const auto cup = Resources::Load<ItemDefinition>("test_cup");
    // The hundred fill one slot. The lamp added after the cup needs a second, which has to come
    // next to the first and not behind the cup.
    for (int i = 0; i < 100; ++i)
        store->AddOwned(lamp);
    CollectionDisplay::Add(cup);
    CollectionDisplay::Add(lamp);
    const auto slots = GameObject::Find("Slots")->transform;
    std::vector<std::string> shown;
    for (int i = 0; i < slots->ChildCount(); ++i)
        shown.push_back(slots->Child(i)->gameObject->Name());
    EXPECT_THAT(shown, testing::ElementsAre("Lamp slot", "Lamp slot", "Cup slot"));
}

}  // namespace
}  // namespace cw
