#include "economy/products/product_sell_container.h"

#include "core/assets/prefab_pool.h"
#include "core/save/save_attributes.h"
#include "core/save/saveable_entity.h"
#include "economy/products/product_catalog.h"
#include "economy/wallet/money_wallet.h"
#include "platform/scene/log.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

#include <limits>

namespace cw {

void ProductSellContainer::Describe(Schema<ProductSellContainer>& schema)
{
    schema.Field("anchors", &ProductSellContainer::anchors);
    schema.Field("onSold", &ProductSellContainer::onSold);
    schema.Field("held", &ProductSellContainer::held, SaveFieldAttribute{});
    schema.Field("earned", &ProductSellContainer::earned, SaveFieldAttribute{});
    // Last, so that everything else is in place when it is restored. Older saves have only this.
    schema.Field("total", &ProductSellContainer::total, SaveFieldAttribute{}, SaveCallbackAttribute{"Restock"});
    schema.Action("SellAll", &ProductSellContainer::SellAll);
    schema.Action("SellAllBySelf", &ProductSellContainer::SellAllBySelf);
    schema.Action("Restock", &ProductSellContainer::Restock);
}

bool ProductSellContainer::TryInsertProduct(int id)
{
    if (!Show(id))
        return false;
    held.push_back(id);
    total += ProductCatalog::Find(id)->value;
    return true;
}

void ProductSellContainer::SellAll()
{
    Sell(/*byHand=*/true);
}

void ProductSellContainer::SellAllBySelf()
{
    Sell(/*byHand=*/false);
}

void ProductSellContainer::Sell(bool byHand)
{
    const Ref<MoneyWallet> wallet = MoneyWallet::Instance();
    if (!wallet)
        return;
    const int worth = std::exchange(total, 0);
    held.clear();
    earned =
        static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(), static_cast<long long>(earned) + worth));
    if (byHand)
        wallet->AddMoney(static_cast<float>(worth));
    else
        wallet->AddEarnings(static_cast<float>(worth));
    ReleaseShownObjects();
    if (worth > 0)
        onSold.Invoke();
}

void ProductSellContainer::Awake()
{
    freeAnchors.assign(anchors.begin(), anchors.end());
}

bool ProductSellContainer::Show(int id)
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
    return true;
}

void ProductSellContainer::Restock()
{
    ReleaseShownObjects();
    freeAnchors.assign(anchors.begin(), anchors.end());
    std::vector<int> shown;
    int worth = 0;
    for (const int id : held) {
        if (Show(id)) {
            shown.push_back(id);
            worth += ProductCatalog::Find(id)->value;
        }
    }
    held = std::move(shown);
    // A saved total below nothing can only come from a damaged file or a hostile host.
    total = std::max({total, worth, 0});
    earned = std::max(earned, 0);
    SettleSalesOfTheVersionBefore();
}

void ProductSellContainer::SettleSalesOfTheVersionBefore()
{
    const auto entity = GetComponentInParent<SaveableEntity>(Include::Inactive);
    const Ref<MoneyWallet> wallet = MoneyWallet::Instance();
    if (!entity || entity->Id().empty() || !wallet)
        return;
    // This version never writes the count, so any that is there came from the version before and is not settled yet,
    // even in a file of this version: a run that never restored the bin carried it over as it was.
    const std::string key = Format("sales.{}.earned", entity->Id());
    if (!PlayerPrefs::HasKey(key))
        return;
    // A count below nothing can only come from a damaged file.
    const int stored = std::max(PlayerPrefs::GetInt(key, earned), 0);
    PlayerPrefs::DeleteKey(key);
    if (stored != earned) {
        Log::Info("{}: the saved sales come to {} and those of the version before to {}; the balance follows the "
                  "saved world.",
                  DebugName(), earned, stored);
        const double change = static_cast<double>(earned) - static_cast<double>(stored);
        wallet->SetMoney(static_cast<float>(std::max(0.0, static_cast<double>(wallet->Money()) + change)));
    }
    PlayerPrefs::Save();
}

void ProductSellContainer::ReleaseShownObjects()
{
    for (const Ref<GameObject>& shown : std::exchange(shownObjects, {})) {
        freeAnchors.push_back(anchorOfObject.at(shown.Id()));
        if (shown)
            PrefabPool::Release(shown);
    }
    anchorOfObject.clear();
    ProductFlow::Changed(*this);
}

}  // namespace cw
