/*
 * Holds produce as coins until someone collects it, and keeps a single basket waiting at a time.
 * Deliver spawns a basket and fills it; its Start then claims the one place or pours its coins
 * into the basket that holds it. Both pouring and collecting go through EmptyOut, which also
 * removes the basket.
 */
#include "economy/farming/produce_counter.h"

#include "core/save/save_attributes.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/wallet/money_wallet.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void ProduceCounter::Describe(Schema<ProduceCounter>& schema)
{
    using Self = ProduceCounter;
    schema.Field("count", &Self::count, SaveFieldAttribute{}, SaveCallbackAttribute{"ShowCount"});
    schema.Field("countText", &Self::countText);
    schema.Field("onCollected", &Self::onCollected);
    schema.Action("Collect", &Self::Collect);
    schema.Action("ShowCount", &Self::ShowCount);
}

Ref<Transform> ProduceCounter::FindOutputParent()
{
    const auto object = GameObject::FindWithTag("ProduceOutput");
    return object ? object->transform : nullptr;
}

void ProduceCounter::Deliver(Ref<GameObject> prefab, Ref<Transform> parent, int amount)
{
    if (!prefab || !parent)
        return;
    if (const auto counter = Instantiate(prefab, parent)->GetComponent<ProduceCounter>())
        counter->Add(amount);
}

void ProduceCounter::Add(int amount)
{
    count += amount;
    ShowCount();
}

void ProduceCounter::Collect()
{
    const auto wallet = MoneyWallet::Instance();
    // Checked before EmptyOut, which destroys the basket: its coins would be lost with no wallet
    // to take them.
    if (!wallet)
        return;
    wallet->AddMoney(static_cast<float>(EmptyOut()));
    onCollected.Invoke();
}

void ProduceCounter::Start()
{
    // With 30 coins waiting and 10 arriving, the older basket ends at 40 and this one is removed.
    if (!ClaimInstance())
        Instance()->Add(EmptyOut());
}

void ProduceCounter::ShowCount()
{
    if (countText)
        countText->text = Format("{} coins", count);
}

int ProduceCounter::EmptyOut()
{
    ReleaseInstance();
    if (const auto saveable = GetComponent<SaveableEntity>())
        SaveSystem::Unregister(saveable);
    Destroy(gameObject);
    // Zeroed on the way out, so a second call before the object is gone cannot hand out the same
    // coins again.
    return std::exchange(count, 0);
}

}  // namespace cw
