/*
 * Turns a full pile into a product after a delay. Changes of count go through RefreshItems, which
 * redraws the row, while Update times the wait as long as the pile is full. Taking the product
 * restarts that wait.
 */
#include "world/machines/item_stack_producer.h"

#include "core/save/save_attributes.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "world/machines/item_row.h"

namespace cw {

void ItemStackProducer::Describe(Schema<ItemStackProducer>& schema)
{
    using Self = ItemStackProducer;
    schema.Field("items", &Self::items);
    schema.Field("product", &Self::product);
    schema.Field("count", &Self::count, SaveFieldAttribute{}, SaveCallbackAttribute{"RefreshItems"});
    schema.Field("minDelay", &Self::minDelay);
    schema.Field("maxDelay", &Self::maxDelay);
    schema.Field("delay", &Self::delay);
    schema.Field("productActive", &Self::productActive, SaveFieldAttribute{}, SaveCallbackAttribute{"RefreshProduct"});
    schema.Action("ShowNext", &Self::ShowNext);
    schema.Action("HideLast", &Self::HideLast);
    schema.Action("TakeProduct", &Self::TakeProduct);
    schema.Action("RefreshItems", &Self::RefreshItems);
    schema.Action("RefreshProduct", &Self::RefreshProduct);
    schema.Action("ApplyItems", &Self::RefreshItems);
    schema.Action("ApplyProduct", &Self::RefreshProduct);
}

void ItemStackProducer::ShowNext()
{
    ++count;
    RefreshItems();
}

void ItemStackProducer::HideLast()
{
    --count;
    RefreshItems();
}

void ItemStackProducer::TakeProduct()
{
    productActive = false;
    RefreshProduct();
    // Without this the timer would still be past the delay, and the next Update would show the
    // product again at once.
    timer = 0;
}

void ItemStackProducer::RefreshItems()
{
    // Callers may overstep by one: with 5 places, ShowNext on a full pile makes 6, and this brings
    // it back to 5.
    count = Mathf::ClampInt(count, 0, Capacity());
    ShowFirst(items, count);
}

void ItemStackProducer::Start()
{
    if (delay == 0)
        delay = Random::Range(minDelay, maxDelay);
    RefreshItems();
    RefreshProduct();
}

void ItemStackProducer::Update()
{
    // Read back from the scene, so a product hidden by other means is noticed too.
    productActive = product && product->ActiveInHierarchy();
    isFull = count >= Capacity();
    // One frame below capacity loses all the time gathered so far.
    timer = isFull ? timer + Time::DeltaTime() : 0;
    if (isFull && timer >= delay)
        SetActive(product, true);
}

}  // namespace cw
