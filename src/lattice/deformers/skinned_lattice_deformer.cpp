/*
 * Puts one SkinnedMeshRenderer through both passes: scheduling may queue the copy to be bent
 * before skinning, and separately the posed vertices to be bent after it. The skinned pass then
 * asks back for the posed buffer and for the root matrix stored at queuing.
 */
#include "lattice/deformers/skinned_lattice_deformer.h"

#include "lattice/gpu/lattice_gpu_scheduler.h"
#include "platform/rendering/skinned_mesh_renderer.h"
#include "platform/scene/schema.h"

namespace cw {

void SkinnedLatticeDeformer::Describe(Schema<SkinnedLatticeDeformer>& schema)
{
    schema.Field("skinnedBindings", &SkinnedLatticeDeformer::skinnedBindings);
}

Ref<SkinnedMeshRenderer> SkinnedLatticeDeformer::SkinnedRenderer()
{
    if (!skinnedRenderer)
        skinnedRenderer = GetComponent<SkinnedMeshRenderer>();
    return skinnedRenderer;
}

bool SkinnedLatticeDeformer::TryGetSkinnedVertexBuffer(SharedBuffer& buffer)
{
    // After RestoreSourceMesh the renderer poses a mesh that the layout does not describe.
    const bool showsTheCopy = SkinnedRenderer() && skinnedRenderer->mesh == DeformedMesh();
    buffer = skinnedVertexBuffer = showsTheCopy ? skinnedRenderer->SkinnedVertexBuffer() : nullptr;
    return buffer != nullptr;
}

void SkinnedLatticeDeformer::ReleaseResources()
{
    LatticeDeformerBase::ReleaseResources();
    skinnedVertexBuffer = nullptr;
}

Ref<Mesh> SkinnedLatticeDeformer::GetSourceMesh()
{
    return SkinnedRenderer() ? skinnedRenderer->mesh : nullptr;
}

void SkinnedLatticeDeformer::AssignMesh(Ref<Mesh> mesh)
{
    if (!SkinnedRenderer())
        return;
    skinnedRenderer->mesh = mesh;
    // A renderer without bones gets this object as its only one; later assignments find the list
    // filled and add nothing.
    if (skinnedRenderer->bones.empty())
        skinnedRenderer->bones.push_back(transform);
}

void SkinnedLatticeDeformer::ScheduleDeformation(bool force)
{
    if (!SkinnedRenderer())
        return;
    const bool visible = skinnedRenderer->IsVisible();
    ScheduleMeshPass(force, visible);
    // The update mode plays no part here: even under Manual, a visible renderer is queued, since
    // posing gives it fresh vertices without the skinned bindings.
    if (!force && !visible && !skinnedRenderer->updateWhenOffscreen)
        return;
    rootMatrix = skinnedRenderer->RootToWorld();
    LatticeGpuScheduler::EnqueueSkinnedDeformer(this);
}

}  // namespace cw
