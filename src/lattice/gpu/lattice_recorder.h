#pragma once

#include "lattice/gpu/lattice_shader_bindings.h"
#include "lattice/volume/lattice_binding.h"
#include "platform/rendering/compute/command_buffer.h"

namespace cw {

class LatticeDeformerBase;
class SkinnedLatticeDeformer;
struct MeshVertexLayout;

/// Turns deformers into commands for the lattice compute shader. All lattices take turns in one control-point buffer.
class LatticeRecorder {
public:
    /// A larger lattice is skipped, with an error.
    static constexpr int MaxControlPoints = 1024;

    LatticeRecorder(Ref<ComputeShader> computeShader, CommandBuffer& commands);

    /// Restores the undeformed vertices, then applies the bindings. A deformer without buffers is skipped.
    void RecordMeshDeformer(LatticeDeformerBase& deformer);
    /// Applies the skinned bindings to this frame's posed vertices, if there are any. Their stretch adds to that of
    /// this frame's mesh pass, if there was one.
    void RecordSkinnedDeformer(SkinnedLatticeDeformer& deformer, bool afterMeshPass);

private:
    using Ids = LatticeShaderBindings;

    CommandBuffer& commands;
    LatticeShaderBindings shaderBindings;
    int deformKernelGroupSize;
    int prepareKernelGroupSize;
    SharedBuffer controlPointBuffer;

    void BindVertexLayout(const LatticeDeformerBase& deformer);
    void RecordStretchReset(const LatticeDeformerBase& deformer);
    void RecordBindings(LatticeDeformerBase& deformer, const std::vector<LatticeBinding>& bindings,
                        const Matrix4x4& toWorld);
    /// False when the binding must be skipped.
    bool BindLattice(const LatticeBinding& binding, const Matrix4x4& toWorld);
    void SetInterpolationKeywords(LatticeInterpolation interpolation);
    void BindMask(const LatticeMask& mask, const MeshVertexLayout& layout);
    /// Returns how many vertices are to be deformed.
    int BindSubMesh(LatticeDeformerBase& deformer, const LatticeInfluence& influence);

    void SetKeyword(PropertyId keyword, bool on) { commands.SetKeyword(shaderBindings.shader, keyword, on); }
    void SetValue(PropertyId id, PropertyBlock::Value value) { commands.SetValue(shaderBindings.shader, id, value); }
    void SetBuffer(int kernel, PropertyId id, const SharedBuffer& buffer)
    {
        commands.SetBuffer(shaderBindings.shader, kernel, id, buffer);
    }
};

}  // namespace cw
