#include "world/register_types.h"

#include "platform/scene/register_type.h"
#include "world/navigation/nav_mesh_bake_helper.h"
#include "world/navigation/nav_mesh_rebaker.h"

namespace cw {

void RegisterWorldTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<NavMeshRebaker>("NavMeshRebaker");
    RegisterType<NavMeshRebuildTrigger>("NavMeshRebuildTrigger");
    RegisterType<NavMeshBakeHelper>("NavMeshBakeHelper");
}

}  // namespace cw
