#include "economy/products/product_sell_container.h"

#include "core/assets/prefab_pool.h"
#include "core/save/save_attributes.h"
#include "economy/products/product_catalog.h"
#include "economy/wallet/money_wallet.h"
#include "platform/scene/schema.h"

namespace cw {

void ProductSellContainer::Describe(Schema<ProductSellContainer>& schema)
{
    schema.Field("anchors", &ProductSellContainer::anchors);
    schema.Field("onSold", &ProductSellContainer::onSold);
    schema.Field("total", &ProductSellContainer::total, SaveFieldAttribute{});
    schema.Action("SellAll", &ProductSellContainer::SellAll);
}

bool ProductSellContainer::TryInsertProduct(int id)
{
    if (freeAnchors.empty())
        return false;
    const Ref<ProductDefinition> product = ProductCatalog::Find(id);
    if (!product)
        return false;

    const Ref<Transform> anchor = freeAnchors.front();
    freeAnchors.pop_front();
    const Ref<GameObject> shown = PrefabPool::Get(product->prefab);
    if (anchor)
        shown->transform->SetPositionAndRotation(anchor->Position(), anchor->Rotation());
    anchorOfObject[shown.Id()] = anchor;
    shownObjects.push_back(shown);
    total += product->value;
    return true;
}

void ProductSellContainer::SellAll()
{
    const Ref<MoneyWallet> wallet = MoneyWallet::Instance();
    if (!wallet)
        return;
    const int worth = std::exchange(total, 0);
    wallet->AddMoney(static_cast<float>(worth));
    ReleaseShownObjects();
    if (worth > 0)
        onSold.Invoke();
}

void ProductSellContainer::Awake()
{
    freeAnchors.assign(anchors.begin(), anchors.end());
}

void ProductSellContainer::ReleaseShownObjects()
{
    for (const Ref<GameObject>& shown : std::exchange(shownObjects, {})) {
        freeAnchors.push_back(anchorOfObject.at(shown.Id()));
        if (shown)
            PrefabPool::Release(shown);
    }
    anchorOfObject.clear();
}

}  // namespace cw
