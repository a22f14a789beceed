#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

namespace cw {

class AlternatingProductSplitter;
class ConveyorOutputPort;
class ProductQueue;

/// What waits in a splitter's two queues, as it is saved. The queues are alike, so the splitter keeps them apart.
struct SplitterQueues {
    std::vector<int> a, b;
    Ref<AlternatingProductSplitter> owner;  ///< Not saved: the splitter sets it.

    static void Describe(Schema<SplitterQueues>& schema);
    void Gather();
};

/// Deals products to its two outputs in turn, leaving out one that has no belt. Each output port needs its queue's
/// object as `rootOverride`. What waits in the queues is saved.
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

private:
    SplitterQueues queued;

    void Awake() override { queued.owner = this; }
    void RestoreQueues();
};

}  // namespace cw
