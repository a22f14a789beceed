/*
 * Registers a control point's offset, its one piece of state, with the schema.
 */
#include "lattice/volume/lattice_control_point.h"

#include "platform/scene/schema.h"

namespace cw {

void LatticeControlPoint::Describe(Schema<LatticeControlPoint>& schema)
{
    schema.Field("offset", &LatticeControlPoint::offset);
}

}  // namespace cw
