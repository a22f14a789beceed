#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/ref.h"

#include <vector>

namespace cw {

class SplineConveyor;
template <class T>
class Schema;

/// One product on a belt, as it is saved.
struct CarriedProduct {
    int productId = NoProduct;
    float progress = 0;  ///< 0 at the output port, 1 at the input port.

    static void Describe(Schema<CarriedProduct>& schema);
};

/// What rides a belt, as it is saved: each product's id and its place along the belt, the newest first. Files from
/// before it was saved have none, so their belts come back empty.
struct ConveyorCargo {
    std::vector<CarriedProduct> products;
    Ref<SplineConveyor> owner;  ///< Not saved: the belt sets it.
    /// Not saved. While the saved products wait for their belt to find its ends again, they are saved as they were.
    bool waiting = false;

    static void Describe(Schema<ConveyorCargo>& schema);
    /// Reads the products off the belt, unless they are still waiting to be put back on it.
    void Gather();
    /// The saved products that a belt can carry, in the order of the belt's own list: those with a place on it, from
    /// the start to the end.
    std::vector<CarriedProduct> Unloaded() const;
};

}  // namespace cw
