/*
 * Connects physics to the rest of the program, by registering its component and settings types
 * under their names and by installing the physics world in an application.
 */
#include "platform/physics/install_physics.h"

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world/physics_world.h"
#include "platform/scene/application.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterPhysicsTypes()
{
    RegisterType<PhysicsSettings>("PhysicsSettings");
    RegisterType<PhysicMaterial>("PhysicMaterial");
    // Collider comes ahead of the four types that name it as their second argument.
    RegisterType<Collider>("Collider");
    RegisterType<BoxCollider, Collider>("BoxCollider");
    RegisterType<SphereCollider, Collider>("SphereCollider");
    RegisterType<CapsuleCollider, Collider>("CapsuleCollider");
    RegisterType<MeshCollider, Collider>("MeshCollider");
    RegisterType<Rigidbody>("Rigidbody");
}

void InstallPhysics(Application& application)
{
    application.Install<PhysicsWorld>();
}

}  // namespace cw
