/*
 * Answers questions about the mesh in use without needing an agent; a path is found by walking a
 * temporary Route in short strides and noting where it turns.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/navigation/navigation_world.h"
#include "platform/navigation/route.h"

namespace cw::NavMesh {

std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance)
{
    const WalkableMesh* mesh = NavigationWorld::Get().Mesh();
    const auto spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    if (!spot)
        return {};
    return spot->point;
}

std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to)
{
    constexpr float startSearchRadius = 5;
    constexpr float stride = 0.25f;
    constexpr int mostStrides = 4000;
    constexpr float leastBend = 5;  // Degrees.
    const WalkableMesh* mesh = NavigationWorld::Get().Mesh();
    const auto start = mesh ? mesh->NearestOnLevel(from, startSearchRadius) : std::nullopt;
    if (!start)
        return {};

    Route route(*mesh, *start);
    route.PlanTo(to);
    std::vector<Vector3> bends;
    Vector3 here = route.Position();
    Vector3 heading;
    // At 4000 strides of 0.25 m the walk ends after about 1000 m, and the last point is then
    // wherever it got to.
    for (int strides = 0; strides < mostStrides && route.Advance(stride, 0); ++strides) {
        const Vector3 step = (route.Position() - here).WithY(0);
        // Compared with the heading at the last bend, not the last stride, so gentle curves add
        // up: at 2 degrees a stride, every third stride makes a bend.
        if (strides == 0 || Vector3::Angle(heading, step) > leastBend) {
            if (strides > 0)
                bends.push_back(here);
            heading = step;
        }
        here = route.Position();
    }
    bends.push_back(here);
    return bends;
}

}  // namespace cw::NavMesh
