/*
 * Turns the colliders around a surface into the mesh in use, either at once or in the background.
 * Both ways copy the colliders on the calling thread first and end in NavigationWorld::SetMesh,
 * which seats the agents again. A background build waits in pending until Update finds it due.
 * Dropping or replacing pending abandons its result and marks its NavMeshOperation as done.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_builder.h"
#include "platform/navigation/navigation_world.h"
#include "platform/navigation/walkable_mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"

#include <future>

namespace cw {

struct NavMeshSurface::PendingUpdate {
    // Comes from std::async, so destroying it waits for a build that is still running.
    std::future<std::unique_ptr<WalkableMesh>> mesh;
    double dueAt;
};

void NavMeshSurface::Describe(Schema<NavMeshSurface>& schema)
{
    schema.Field("layers", &NavMeshSurface::layers);
    schema.Field("size", &NavMeshSurface::size);
    schema.Field("agentRadius", &NavMeshSurface::agentRadius);
    schema.Field("agentHeight", &NavMeshSurface::agentHeight);
    schema.Field("stepHeight", &NavMeshSurface::stepHeight);
    schema.Field("maxSlope", &NavMeshSurface::maxSlope);
    schema.Field("cellSize", &NavMeshSurface::cellSize);
    schema.Field("minIslandArea", &NavMeshSurface::minIslandArea);
    schema.Check([](const NavMeshSurface& surface) {
        return std::string(surface.cellSize > 0 ? "" : "cellSize must be above 0");
    });
}

bool NavMeshSurface::HasData() const
{
    return NavigationWorld::Get().IsMeshOf(*this);
}

void NavMeshSurface::BuildNavMesh()
{
    // Otherwise an update begun earlier would later replace this newer mesh.
    pending.reset();
    NavigationWorld::Get().SetMesh(BuildWalkableMesh(TakeSnapshot()), *this);
}

NavMeshOperation NavMeshSurface::UpdateNavMesh()
{
    // An empty operation counts as done.
    if (!IsActiveAndEnabled())
        return {};
    // The capture is evaluated here, before the thread starts, so the build never touches the
    // scene.
    auto mesh = std::async(std::launch::async, [source = TakeSnapshot()] { return BuildWalkableMesh(source); });
    pending = std::make_shared<PendingUpdate>(PendingUpdate{std::move(mesh), Time::PreciseNow() + UpdateDuration});
    return NavMeshOperation(pending);
}

void NavMeshSurface::Update()
{
    // get() waits if the build is late, and rethrows its exception. The exchanged pointer lives
    // until SetMesh returns, so the operation is not done before the mesh is in use.
    if (pending && Time::PreciseNow() >= pending->dueAt)
        NavigationWorld::Get().SetMesh(std::exchange(pending, nullptr)->mesh.get(), *this);
}

void NavMeshSurface::OnDisable()
{
    pending.reset();
    // A mesh made by another surface stays.
    if (HasData())
        NavigationWorld::Get().SetMesh(nullptr, *this);
}

NavMeshSource NavMeshSurface::TakeSnapshot() const
{
    NavMeshSource source{*this, Bounds::FromSize(transform->Position(), size)};
    const QueryFilter solids{layers, QueryTriggerInteraction::Ignore};
    for (const Ref<Collider>& collider : Physics::OverlapBox(source.volume.center, source.volume.extents, {}, solids)) {
        if (!collider->AttachedRigidbody() && !collider->GetComponentInParent<NavMeshAgent>())
            source.obstacles.push_back(ColliderOutline::Of(*collider));
    }
    return source;
}

}  // namespace cw
