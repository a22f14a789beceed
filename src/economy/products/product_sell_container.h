#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

#include <deque>
#include <map>

namespace cw {

/// The end of a production line: it shows the products that arrive, and adds up their worth until they are sold.
///
/// What it holds is saved with the world, and money is stored at once, so a sale is recorded on both sides: the coins
/// it has ever paid out go into the saved bin and, in the same write as the balance, into the preferences. When the
/// two disagree after a restart, the sales that the saved world does not know of are taken back, since the products
/// they paid for are back in the bin; sales that only the world knows of are paid.
class ProductSellContainer : public Behaviour, public IProductReceiver {
public:
    std::vector<Ref<Transform>> anchors;  ///< Where products are shown. It refuses more than there are anchors.
    Event<> onSold;                       ///< After a sale that paid something.

    static void Describe(Schema<ProductSellContainer>& schema);

    bool TryInsertProduct(int id) override;
    /// Coins.
    int Total() const { return total; }
    /// The products waiting to be sold, oldest first.
    const std::vector<int>& Held() const { return held; }
    /// Coins that all its sales have paid.
    int Earned() const { return earned; }
    /// Does nothing without a wallet.
    void SellAll();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { ReleaseShownObjects(); }
    void ReleaseShownObjects();
    bool Show(int id);
    /// Shows the restored products again and settles the restored sales with the stored balance.
    void Restock();
    void SettleSales();
    /// The preference that holds the coins paid out, or empty for a bin that is not saved.
    std::string EarnedKey() const;

    std::deque<Ref<Transform>> freeAnchors;  ///< In the order they will be used.
    std::map<ObjectId, Ref<Transform>> anchorOfObject;
    std::vector<Ref<GameObject>> shownObjects;
    std::vector<int> held;
    int earned = 0;
    /// Includes worth that a save from before products were kept left without products to show.
    int total = 0;
};

}  // namespace cw
