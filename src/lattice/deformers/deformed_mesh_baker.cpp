/*
 * Copies a deformer's mesh and fills the copy with the vertex bytes that the buffers hold now.
 * Both entry points end in Bake and differ only in the first stream: the target buffer or the
 * skinned vertex buffer. A second stream, where the layout has one, comes from the same place for
 * both.
 */
#include "lattice/deformers/deformed_mesh_baker.h"

#include "lattice/deformers/skinned_lattice_deformer.h"
#include "platform/rendering/mesh.h"

namespace cw::DeformedMeshBaker {
namespace {

/// Null when everything is there.
const char* WhatIsMissing(const LatticeDeformerBase& deformer, const SharedBuffer& firstStream)
{
    if (!deformer.DeformedMesh())
        return "deformed mesh";
    if (!firstStream)
        return "vertex buffer";
    if (deformer.VertexLayout().HasSecondStream() && !deformer.SecondStreamBuffer())
        return "buffer for its second vertex stream";
    return nullptr;
}

std::unique_ptr<Mesh> Bake(const LatticeDeformerBase& deformer, const SharedBuffer& firstStream)
{
    if (const char* missing = WhatIsMissing(deformer, firstStream)) {
        Log::Error("{} cannot be baked: it has no {}", deformer.DebugName(), missing);
        return nullptr;
    }
    std::unique_ptr<Mesh> clone = deformer.DeformedMesh()->Copy();
    clone->SetVertexBufferData(0, firstStream->ReadBytes());
    if (deformer.VertexLayout().HasSecondStream())
        clone->SetVertexBufferData(1, deformer.SecondStreamBuffer()->ReadBytes());
    return clone;
}

}  // namespace

std::unique_ptr<Mesh> BakeMesh(const LatticeDeformerBase& deformer)
{
    return Bake(deformer, deformer.TargetBuffer());
}

std::unique_ptr<Mesh> BakeSkinnedMesh(SkinnedLatticeDeformer& deformer)
{
    SharedBuffer skinned;
    // The result goes unchecked because Bake tests the buffer itself: if it is still null, Bake
    // logs the error and returns null.
    deformer.TryGetSkinnedVertexBuffer(skinned);
    return Bake(deformer, skinned);
}

}  // namespace cw::DeformedMeshBaker
