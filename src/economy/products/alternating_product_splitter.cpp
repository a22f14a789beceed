#include "economy/products/alternating_product_splitter.h"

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
}

bool AlternatingProductSplitter::TryInsertProduct(int id)
{
    const bool linkedA = outputA && !outputA->IsFree();
    const bool linkedB = outputB && !outputB->IsFree();
    if (!linkedA && !linkedB)
        return false;

    const bool turnOfB = std::exchange(preferB, !preferB);
    const bool toB = turnOfB ? linkedB : !linkedA;
    const Ref<ProductQueue>& queue = toB ? queueB : queueA;
    if (!queue || queue->HasProduct())
        return false;
    queue->Enqueue(id);
    return true;
}

}  // namespace cw
