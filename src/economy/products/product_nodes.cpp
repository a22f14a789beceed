/*
 * Implements the small stores that stand between belts: a holder for one product, an input that
 * fills it, and a queue. The holder reports each change through ProductFlow, and the input names
 * the holder as its teller, so a belt refused by the input wakes when the holder empties. The
 * queue reports nothing.
 */
#include "economy/products/product_nodes.h"

#include "core/save/save_attributes.h"
#include "platform/scene/schema.h"

namespace cw {

void ProductHolder::Describe(Schema<ProductHolder>& schema)
{
    schema.Field("productId", &ProductHolder::productId, SaveFieldAttribute{}, SaveCallbackAttribute{"NoteRestored"});
    schema.Action("SetProduct", &ProductHolder::SetProduct);
    schema.Action("NoteRestored", &ProductHolder::NoteRestored);
    schema.Check([](const ProductHolder& holder) -> std::string {
        return holder.productId < NoProduct ? "productId must be a product's id, or -1 for none" : "";
    });
}

void ForwardingProductInput::Describe(Schema<ForwardingProductInput>& schema)
{
    schema.Field("holder", &ForwardingProductInput::holder);
}

void ProductHolder::SetProduct(int id)
{
    productId = id;
    ProductFlow::Changed(*this);
}

void ProductHolder::NoteRestored()
{
    // A guest takes over each of the host's saves in place, while a belt may wait for this one to empty.
    ProductFlow::Changed(*this);
}

int ProductHolder::TakeProduct()
{
    // Emptied before the report, so that whoever is woken finds room. An empty holder gives
    // NoProduct.
    const int taken = std::exchange(productId, NoProduct);
    ProductFlow::Changed(*this);
    return taken;
}

bool ForwardingProductInput::TryInsertProduct(int id)
{
    // SetProduct would overwrite a waiting product, so an occupied holder has to refuse first.
    if (!holder || holder->HasProduct())
        return false;
    holder->SetProduct(id);
    return true;
}

void ProductQueue::Describe(Schema<ProductQueue>& schema)
{
    schema.Field("ids", &ProductQueue::ids);
    schema.Action("Enqueue", &ProductQueue::Enqueue);
    schema.Check([](const ProductQueue& queue) -> std::string {
        // A stored -1 would look like NoProduct to whoever takes it, although HasProduct had said
        // yes.
        return std::ranges::any_of(queue.ids, [](int id) { return id < 0; }) ? "ids cannot be negative" : "";
    });
}

int ProductQueue::TakeProduct()
{
    return TakeOldestProduct(ids);
}

void IntIdComponent::Describe(Schema<IntIdComponent>& schema)
{
    schema.Field("id", &IntIdComponent::id);
}

int TakeOldestProduct(std::vector<int>& ids)
{
    if (ids.empty())
        return NoProduct;
    const int oldest = ids.front();
    // Moves all later ids forward, which keeps their order but costs more the longer the list is.
    ids.erase(ids.begin());
    return oldest;
}

}  // namespace cw
