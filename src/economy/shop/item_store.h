#pragma once

#include "interaction/controller/view_history.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/layers.h"
#include "platform/scene/singleton.h"

namespace cw {

class ItemDefinition;
class Material;
class Text;

/// Sells items, which arrive on pedestals; keeps the list of those the player owns; and lets the player place an owned
/// one in the world. It also sells the three gates.
///
/// The owned list is stored at every change. What was placed is the save system's business.
class ItemStore : public Behaviour, public Singleton<ItemStore> {
public:
    using Items = std::vector<Ref<ItemDefinition>>;

    /// Marks the colliders on which items can be placed.
    static constexpr const char* PlacementSurfaceTag = "PlacementSurface";
    /// What UnlockFlagKey holds once that gate is bought.
    static constexpr const char* PurchasedMarker = "bought";

    Items catalogue;            ///< In the shop's order.
    Ref<GameObject> shopPanel;  ///< Hidden when a placement starts.
    Ref<Transform> placementCamera;
    Ref<GameObject> placementUi;  ///< Shown while placing.
    Ref<Material> previewMaterial;
    Ref<Text> reasonText;            ///< Says why the item cannot go where the preview is.
    Ref<GameObject> inventoryPanel;  ///< Tab opens and closes it.
    Ref<GameObject> pedestalPrefab;
    Ref<GameObject> unlockTarget200;
    Ref<GameObject> unlockTarget300;
    Ref<GameObject> unlockTarget400;
    Ref<Transform> deliveryPoint;
    Event<> onPlaced;
    Event<> onUnlock200Bought;
    Event<> onUnlock300Bought;
    Event<> onUnlock400Bought;
    float placementRange = 10;  ///< Metres.
    float rotationSpeed = 90;   ///< Degrees per second.
    LayerMask placementMask;
    bool placementAllowed = false;  ///< Set by a click on a slot; a clear zone on the preview may clear it.
    /// For the scene's sounds and saves: after a delivery, and when the money did not suffice.
    Event<> onBought;
    Event<> onRefused;
    Event<> onAbandoned;       ///< A placement was under way when nightfall ended it.
    Event<> onRefusedAtNight;  ///< An item was chosen from the collection at night, when nothing may be placed.

    static void Describe(Schema<ItemStore>& schema);
    static std::string UnlockFlagKey(int price) { return Format("store.unlock{}", price); }

    /// Charges only when it can deliver. It does not ask whether the item is unlocked.
    void Buy(Ref<ItemDefinition> item);
    void BuyUnlock200() { BuyUnlock(200, unlockTarget200, onUnlock200Bought); }
    void BuyUnlock300() { BuyUnlock(300, unlockTarget300, onUnlock300Bought); }
    void BuyUnlock400() { BuyUnlock(400, unlockTarget400, onUnlock400Bought); }

    /// These give null when the catalogue has no such item. A name is an asset's name or, failing that, an id.
    Ref<ItemDefinition> FindByName(const std::string& name) const;
    Ref<ItemDefinition> FindById(const std::string& id) const;
    Ref<ItemDefinition> FindByInstanceId(ObjectId instanceId) const;

    void AddOwned(Ref<ItemDefinition> item);
    void AddOwnedById(ObjectId instanceId);
    void RemoveOwned(Ref<ItemDefinition> item) { RemoveOwnedUnits(item, 1); }
    /// Returns how many there were to remove.
    int RemoveOwnedUnits(Ref<ItemDefinition> item, int count);
    void ClearOwned();
    int CountOwned(Ref<ItemDefinition> item) const;
    bool Owns(Ref<ItemDefinition> item) const { return CountOwned(item) > 0; }
    bool OwnsById(ObjectId instanceId) const;
    /// One entry for each unit, in the order they were acquired.
    Items GetOwnedCopy() const { return ownedItems; }
    int OwnedCount() const { return static_cast<int>(ownedItems.size()); }
    void SaveInventory();
    void LoadInventory();
    void ResetInventory();

    bool IsPlacing() const { return isPlacing; }
    /// Needs an owned unit. It ends a placement under way, whose saved view it takes over.
    void StartPlacement(Ref<ItemDefinition> item, Ref<GameObject> source);
    /// Nightfall ends every placement and puts the tools away, so until dawn the collection only shows what is owned.
    void RefuseAtNight(Ref<ItemDefinition> item);
    void EndPlacement(bool restoreView);
    /// As EndPlacement, for nightfall: the item stays owned, and a placement under way says so through onAbandoned.
    void Abandon();
    void ApplyTint();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool CanDeliver() const;
    void BuyUnlock(int price, Ref<GameObject> target, const Event<>& onUnlockBought);
    void RefreshCollection();
    void UpdatePlacement();
    /// Empty where the preview may be placed.
    std::string WhyNotHere(const std::optional<RaycastHit>& hit) const;
    void ShowReason(const std::string& reason);
    void TurnPreview();
    void Place();

    std::vector<std::string> ownedNames;  ///< As last stored or loaded.
    Items ownedItems;
    bool isPlacing = false;
    Ref<ItemDefinition> placingItem;
    Ref<GameObject> preview;
    Ref<GameObject> placementSource;
    /// A click that found the spot free, waiting for the clear zone to judge where the preview has moved to.
    bool placeWhenJudged = false;
    double previewMovedAt = 0;  ///< The latest physics step before the preview last moved.
    InteractionViewMode savedViewMode = InteractionViewMode::None;
    bool hasSavedView = false;
};

}  // namespace cw
