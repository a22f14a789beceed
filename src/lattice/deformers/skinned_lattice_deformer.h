#pragma once

#include "lattice/deformers/lattice_deformer_base.h"

namespace cw {

class SkinnedMeshRenderer;

/// Deforms the SkinnedMeshRenderer on its object twice over: by Bindings in the pose it was modelled in, and by
/// SkinnedBindings after its bones have posed it.
class SkinnedLatticeDeformer final : public LatticeDeformerBase {
public:
    static void Describe(Schema<SkinnedLatticeDeformer>& schema);

    /// Applied whenever the renderer is posed, whatever the update mode.
    std::vector<LatticeBinding>& SkinnedBindings() { return skinnedBindings; }
    /// From the skinned vertices' space to the world, as of the latest scheduling.
    const Matrix4x4& RootMatrix() const { return rootMatrix; }
    /// Null when the object has none.
    Ref<SkinnedMeshRenderer> SkinnedRenderer();
    /// False when the renderer was not posed this frame.
    bool TryGetSkinnedVertexBuffer(SharedBuffer& buffer);

private:
    std::vector<LatticeBinding> skinnedBindings{LatticeBinding{}};
    Ref<SkinnedMeshRenderer> skinnedRenderer;
    SharedBuffer skinnedVertexBuffer;
    Matrix4x4 rootMatrix{.columns = {}};

    void ReleaseResources() override;
    Ref<Mesh> GetSourceMesh() override;
    void AssignMesh(Ref<Mesh> mesh) override;
    void ScheduleDeformation(bool force) override;
};

}  // namespace cw
