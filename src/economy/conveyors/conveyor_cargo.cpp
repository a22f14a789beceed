/*
 * Copies a belt's products into a plain list just before saving, and cleans such a list up before
 * a belt takes it back.
 */
#include "economy/conveyors/conveyor_cargo.h"

#include "economy/conveyors/spline_conveyor.h"
#include "platform/scene/schema.h"

#include <cmath>

namespace cw {

void CarriedProduct::Describe(Schema<CarriedProduct>& schema)
{
    schema.Name("CarriedProduct");
    schema.Field("productId", &CarriedProduct::productId);
    schema.Field("progress", &CarriedProduct::progress);
}

void ConveyorCargo::Describe(Schema<ConveyorCargo>& schema)
{
    schema.Name("ConveyorCargo");
    schema.Field("products", &ConveyorCargo::products);
    schema.BeforeSerialize(&ConveyorCargo::Gather);
}

void ConveyorCargo::Gather()
{
    if (!owner || waiting)
        return;
    products.clear();
    for (const ConveyorItemSlot& slot : owner->Items())
        products.push_back({slot.productId, slot.progress});
}

std::vector<CarriedProduct> ConveyorCargo::Unloaded() const
{
    // A file that was edited, or sent by another player, may hold anything.
    std::vector<CarriedProduct> kept;
    // A progress that is not a number has to go before the sort, which needs values it can order.
    // Saved places 0.5, 1.4, NaN and -0.2 come out as 0, 0.5 and 1.
    for (const CarriedProduct& product : products)
        if (std::isfinite(product.progress))
            kept.push_back({product.productId, std::clamp(product.progress, 0.0f, 1.0f)});
    // Stable, so products clamped to the same end keep their saved order.
    std::ranges::stable_sort(kept, {}, &CarriedProduct::progress);
    return kept;
}

}  // namespace cw
