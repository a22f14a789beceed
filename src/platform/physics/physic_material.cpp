/*
 * Lists a surface's friction and bounciness to the schema, each under its member's name.
 */
#include "platform/physics/physic_material.h"

#include "platform/scene/schema.h"

namespace cw {

void PhysicMaterial::Describe(Schema<PhysicMaterial>& schema)
{
    schema.Field("friction", &PhysicMaterial::friction);
    schema.Field("bounciness", &PhysicMaterial::bounciness);
}

}  // namespace cw
