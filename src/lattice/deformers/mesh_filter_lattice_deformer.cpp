/*
 * Gives the base class its way to a MeshRenderer: reading its mesh, swapping it, and passing its
 * visibility on to the mesh pass.
 */
#include "lattice/deformers/mesh_filter_lattice_deformer.h"

#include "platform/rendering/mesh_renderer.h"

namespace cw {

Ref<MeshRenderer> MeshFilterLatticeDeformer::FindRenderer()
{
    // A failed lookup is repeated on the next call.
    if (!meshRenderer)
        meshRenderer = GetComponent<MeshRenderer>();
    return meshRenderer;
}

Ref<Mesh> MeshFilterLatticeDeformer::GetSourceMesh()
{
    return FindRenderer() ? meshRenderer->mesh : nullptr;
}

void MeshFilterLatticeDeformer::AssignMesh(Ref<Mesh> mesh)
{
    if (FindRenderer())
        meshRenderer->mesh = mesh;
}

void MeshFilterLatticeDeformer::ScheduleDeformation(bool force)
{
    ScheduleMeshPass(force, FindRenderer() && meshRenderer->IsVisible());
}

}  // namespace cw
