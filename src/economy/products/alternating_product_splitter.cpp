/*
 * Deals incoming products to two queues by turns, and carries their contents through a save.
 * TryInsertProduct picks a side by the turn and by which ports are linked, and puts a product only
 * into an empty queue. For a save, Gather copies both queues into one record, and RestoreQueues
 * copies it back afterwards.
 */
#include "economy/products/alternating_product_splitter.h"

#include "core/save/save_attributes.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/products/product_nodes.h"
#include "platform/scene/schema.h"

namespace cw {

void AlternatingProductSplitter::Describe(Schema<AlternatingProductSplitter>& schema)
{
    schema.Field("outputA", &AlternatingProductSplitter::outputA);
    schema.Field("queueA", &AlternatingProductSplitter::queueA);
    schema.Field("outputB", &AlternatingProductSplitter::outputB);
    schema.Field("queueB", &AlternatingProductSplitter::queueB);
    schema.Field("queued", &AlternatingProductSplitter::queued, SaveFieldAttribute{},
                 SaveCallbackAttribute{"RestoreQueues"});
    schema.Action("RestoreQueues", &AlternatingProductSplitter::RestoreQueues);
}

void SplitterQueues::Describe(Schema<SplitterQueues>& schema)
{
    schema.Field("a", &SplitterQueues::a);
    schema.Field("b", &SplitterQueues::b);
    schema.BeforeSerialize(&SplitterQueues::Gather);
}

void SplitterQueues::Gather()
{
    // The owner is set in Awake; until then the lists stay as they are.
    if (!owner)
        return;
    a = owner->queueA ? owner->queueA->ids : std::vector<int>{};
    b = owner->queueB ? owner->queueB->ids : std::vector<int>{};
}

void AlternatingProductSplitter::RestoreQueues()
{
    if (queueA)
        queueA->ids = queued.a;
    if (queueB)
        queueB->ids = queued.b;
}

bool AlternatingProductSplitter::TryInsertProduct(int id)
{
    const bool linkedA = outputA && !outputA->IsFree();
    const bool linkedB = outputB && !outputB->IsFree();
    if (!linkedA && !linkedB)
        return false;

    // Flipped only once a side is linked, but before the queue is tested.
    const bool turnOfB = std::exchange(preferB, !preferB);
    // On the turn of A with only B linked, `!linkedA` sends it to B; on the turn of B with only A
    // linked, it goes to A.
    const bool toB = turnOfB ? linkedB : !linkedA;
    const Ref<ProductQueue>& queue = toB ? queueB : queueA;
    if (!queue || queue->HasProduct())
        return false;
    queue->Enqueue(id);
    return true;
}

}  // namespace cw
