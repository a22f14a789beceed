/*
 * Bakes the navigation mesh twice: BakeHidden hides the objects, bakes and schedules ShowAndBake,
 * which shows them and bakes again.
 */
#include "world/navigation/nav_mesh_bake_helper.h"

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/scene/schema.h"

namespace cw {

void NavMeshBakeHelper::Describe(Schema<NavMeshBakeHelper>& schema)
{
    schema.Field("surface", &NavMeshBakeHelper::surface);
    schema.Field("hiddenObjects", &NavMeshBakeHelper::hiddenObjects);
    schema.Field("repeatDelay", &NavMeshBakeHelper::repeatDelay);
    schema.Field("hideBeforeBake", &NavMeshBakeHelper::hideBeforeBake);
    schema.Action("BakeHidden", &NavMeshBakeHelper::BakeHidden);
    schema.Action("ShowAndBake", &NavMeshBakeHelper::ShowAndBake);
    schema.Action("Bake", &NavMeshBakeHelper::Bake);
}

void NavMeshBakeHelper::BakeHidden()
{
    if (hideBeforeBake)
        SetObjectsActive(false);
    Bake();
    // Scheduled even if nothing was hidden, so the objects are switched on either way, including
    // those that were inactive before.
    Invoke(&NavMeshBakeHelper::ShowAndBake, repeatDelay);
}

void NavMeshBakeHelper::ShowAndBake()
{
    SetObjectsActive(true);
    Log::Info("{} shows its {} objects", gameObject->Path(), hiddenObjects.size());
    Bake();
}

void NavMeshBakeHelper::Bake()
{
    // Without a surface the objects are still hidden and shown, but nothing is built.
    if (!surface)
        return;
    surface->BuildNavMesh();
    Log::Info("{} built the navigation mesh", gameObject->Path());
}

void NavMeshBakeHelper::SetObjectsActive(bool active) const
{
    for (const Ref<GameObject>& object : hiddenObjects) {
        // Empty entries are skipped here, though ShowAndBake counts them in its log.
        if (object)
            object->SetActive(active);
    }
}

}  // namespace cw
