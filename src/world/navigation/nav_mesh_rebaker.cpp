/*
 * Turns rebuild requests into delayed bakes of one navigation surface. RequestRebuild only sets a
 * flag and restarts a timer; Update runs the timer down and then calls RebuildNow. Requests are
 * not served until a first full build, from Start or BuildNow, has set built.
 * NavMeshRebuildTrigger hands requests to whichever rebaker holds the singleton, and does nothing
 * when there is none.
 */
#include "world/navigation/nav_mesh_rebaker.h"

#include "platform/scene/schema.h"

namespace cw {

void NavMeshRebaker::Describe(Schema<NavMeshRebaker>& schema)
{
    schema.Field("surface", &NavMeshRebaker::surface);
    schema.Field("rebuildDelay", &NavMeshRebaker::rebuildDelay);
    schema.Field("updateAsync", &NavMeshRebaker::updateAsync);
    schema.Field("buildOnStart", &NavMeshRebaker::buildOnStart);
    schema.Action("RequestRebuild", &NavMeshRebaker::RequestRebuild);
    schema.Action("RebuildNow", &NavMeshRebaker::RebuildNow);
    schema.Action("BuildNow", &NavMeshRebaker::BuildNow);
    // Spawners look for walkable ground as soon as they start.
    schema.ExecutionOrder(-10);
}

void NavMeshRebaker::Awake()
{
    (void)ClaimInstanceOrDestroy();
}

void NavMeshRebaker::Start()
{
    // The instance check keeps a duplicate that lost the claim in Awake from baking the surface a
    // second time.
    if (buildOnStart && surface && Instance() == this) {
        surface->BuildNavMesh();
        built = true;
    }
}

void NavMeshRebaker::Update()
{
    // The countdown stands still while an earlier update runs or before the first build, so a
    // request waits rather than being dropped. With a delay of 0.5, requests at 0 s and 0.3 s give
    // one rebuild at about 0.8 s, because each request sets the timer back to the full delay.
    if (!pending || !built || !operation.IsDone())
        return;
    remaining -= Time::DeltaTime();
    if (remaining > 0)
        return;
    // RebuildNow leaves the flag alone, so it has to be cleared here or the surface would be
    // rebuilt again and again.
    pending = false;
    RebuildNow();
}

void NavMeshRebaker::RequestRebuild()
{
    remaining = rebuildDelay;
    pending = true;
}

void NavMeshRebaker::RebuildNow()
{
    if (!surface)
        return;
    // The operation is kept so that Update can hold back the next rebuild until this one is done.
    // A surface without data has nothing to update and gets a full, blocking build.
    if (updateAsync && surface->HasData())
        operation = surface->UpdateNavMesh();
    else
        surface->BuildNavMesh();
}

void NavMeshRebaker::BuildNow()
{
    // Cleared before the surface check, so a waiting request is dropped even when there is no
    // surface to build.
    pending = false;
    if (surface) {
        surface->BuildNavMesh();
        built = true;
    }
}

void NavMeshRebuildTrigger::Describe(Schema<NavMeshRebuildTrigger>& schema)
{
    schema.Action("RequestRebuild", &NavMeshRebuildTrigger::RequestRebuild);
    // Both action names run the same method, so content may be wired to either.
    schema.Action("Trigger", &NavMeshRebuildTrigger::RequestRebuild);
}

void NavMeshRebuildTrigger::RequestRebuild() const
{
    if (const auto rebaker = NavMeshRebaker::Instance())
        rebaker->RequestRebuild();
}

}  // namespace cw
