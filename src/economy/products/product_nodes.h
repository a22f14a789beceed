#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

namespace cw {

// Small parts from which content builds the junctions between belts. What they hold is saved.

/// Offers the one product that was put into it.
class ProductHolder : public Behaviour, public IProductSource {
public:
    int productId = NoProduct;

    static void Describe(Schema<ProductHolder>& schema);

    /// Overwrites what it held.
    void SetProduct(int id);
    bool HasProduct() const override { return productId >= 0; }
    int TakeProduct() override;

private:
    /// What it holds came from the save file.
    void NoteRestored();
};

/// Fills a holder. With a port for each of the two, they make a pass-through with room for one product.
class ForwardingProductInput : public Behaviour, public IProductReceiver {
public:
    Ref<ProductHolder> holder;

    static void Describe(Schema<ForwardingProductInput>& schema);

    bool TryInsertProduct(int id) override;
    /// Whether it takes a product is up to the holder.
    const Object* ChangeTeller() const override { return holder.Get(); }
};

/// Offers products in the order they were added. It has no limit.
class ProductQueue : public Behaviour, public IProductSource {
public:
    std::vector<int> ids;

    static void Describe(Schema<ProductQueue>& schema);

    void Enqueue(int id) { ids.push_back(id); }
    int Count() const { return static_cast<int>(ids.size()); }
    bool HasProduct() const override { return !ids.empty(); }
    int TakeProduct() override;
};

/// Tags an object with a number.
class IntIdComponent : public Behaviour {
public:
    int id = 0;

    static void Describe(Schema<IntIdComponent>& schema);

    int Id() const { return id; }
};

/// Removes and returns the first id, or NoProduct.
int TakeOldestProduct(std::vector<int>& ids);

}  // namespace cw
