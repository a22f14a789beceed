#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

namespace cw {

class ConveyorOutputPort;
class ProductQueue;

/// Deals products to its two outputs in turn, leaving out one that has no belt. Each output port needs its queue's
/// object as `rootOverride`.
class AlternatingProductSplitter : public Behaviour, public IProductReceiver {
public:
    Ref<ConveyorOutputPort> outputA;
    Ref<ProductQueue> queueA;
    Ref<ConveyorOutputPort> outputB;
    Ref<ProductQueue> queueB;
    bool preferB = false;  ///< Whose turn it is.

    static void Describe(Schema<AlternatingProductSplitter>& schema);

    /// The turn passes on a refusal too, so one jammed side does not hold up the other.
    bool TryInsertProduct(int id) override;
};

}  // namespace cw
