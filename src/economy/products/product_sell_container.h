#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

#include <deque>
#include <map>

namespace cw {

/// The end of a production line: it shows the products that arrive, and adds up their worth until they are sold.
/// The worth is saved; what it shows is not.
class ProductSellContainer : public Behaviour, public IProductReceiver {
public:
    std::vector<Ref<Transform>> anchors;  ///< Where products are shown. It refuses more than there are anchors.
    Event<> onSold;                       ///< After a sale that paid something.

    static void Describe(Schema<ProductSellContainer>& schema);

    bool TryInsertProduct(int id) override;
    /// Coins.
    int Total() const { return total; }
    /// Does nothing without a wallet.
    void SellAll();

private:
    void Awake() override;
    void OnDestroy() override { ReleaseShownObjects(); }
    void ReleaseShownObjects();

    std::deque<Ref<Transform>> freeAnchors;  ///< In the order they will be used.
    std::map<ObjectId, Ref<Transform>> anchorOfObject;
    std::vector<Ref<GameObject>> shownObjects;
    int total = 0;
};

}  // namespace cw
