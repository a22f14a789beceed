#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

#include <deque>
#include <map>

namespace cw {

/// The end of a production line: it shows the products that arrive, and adds up their worth until they are sold.
///
/// What it holds is saved with the world and the coins it pays with the preferences, and both are always written
/// together, so a restart finds the bin and the balance of one moment: a sale is never paid twice nor lost.
class ProductSellContainer : public Behaviour, public IProductReceiver {
public:
    std::vector<Ref<Transform>> anchors;  ///< Where products are shown. It refuses more than there are anchors.
    Event<> onSold;                       ///< After a sale that paid something.

    static void Describe(Schema<ProductSellContainer>& schema);

    bool TryInsertProduct(int id) override;
    const Object* ChangeTeller() const override { return this; }
    /// Coins.
    int Total() const { return total; }
    /// The products waiting to be sold, oldest first.
    const std::vector<int>& Held() const { return held; }
    /// Coins that all its sales have paid.
    int Earned() const { return earned; }
    /// By the player's hand. Does nothing without a wallet.
    void SellAll();
    /// The auto-seller's sale, which is stored with the next autosave.
    void SellAllBySelf();

private:
    void Awake() override;
    void OnDestroy() override { ReleaseShownObjects(); }
    void ReleaseShownObjects();
    bool Show(int id);
    void Sell(bool byHand);
    /// Shows the restored products again.
    void Restock();
    /// The version before the world and the preferences were stored together paid a sale and counted it in the
    /// preferences at once, while the bin reached the disk only with the next autosave; its next start took back
    /// what the world had not seen. Its count is settled so once, at the bin's first restore in whatever run that
    /// comes, and goes with the same commit as the coins.
    void SettleSalesOfTheVersionBefore();

    std::deque<Ref<Transform>> freeAnchors;  ///< In the order they will be used.
    std::map<ObjectId, Ref<Transform>> anchorOfObject;
    std::vector<Ref<GameObject>> shownObjects;
    std::vector<int> held;
    int earned = 0;
    /// Includes worth that a save from before products were kept left without products to show.
    int total = 0;
};

}  // namespace cw
