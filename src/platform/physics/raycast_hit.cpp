/*
 * Lists a hit's fields to the schema in their order of declaration, and names the type there as
 * RaycastHit.
 */
#include "platform/physics/raycast_hit.h"

#include "platform/physics/collider.h"
#include "platform/scene/schema.h"

namespace cw {

void RaycastHit::Describe(Schema<RaycastHit>& schema)
{
    schema.Name("RaycastHit");
    schema.Field("collider", &RaycastHit::collider);
    schema.Field("point", &RaycastHit::point);
    schema.Field("normal", &RaycastHit::normal);
    schema.Field("distance", &RaycastHit::distance);
}

}  // namespace cw
