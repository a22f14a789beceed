#include "platform/navigation/nav_mesh.h"

#include "platform/navigation/navigation_world.h"
#include "platform/navigation/walkable_mesh.h"

namespace cw::NavMesh {

std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance)
{
    const WalkableMesh* mesh = NavigationWorld::Get().Mesh();
    const auto spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    if (!spot)
        return {};
    return spot->point;
}

}  // namespace cw::NavMesh
