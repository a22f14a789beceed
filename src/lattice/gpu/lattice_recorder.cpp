/*
 * Writes the commands that bend one deformer's vertices on the graphics card. For a mesh or its
 * posed form, the vertex layout is set once, then each usable binding sets its lattice,
 * interpolation, mask and sub-mesh and ends in a dispatch of its own. Shader values, keywords and
 * the control-point buffer are shared by all of them, so each step must overwrite what the
 * previous binding or deformer left. Nothing runs until the scheduler executes the command buffer.
 */
#include "lattice/gpu/lattice_recorder.h"

#include "lattice/deformers/skinned_lattice_deformer.h"
#include "lattice/volume/lattice_volume.h"

namespace cw {
namespace {

/// The mask's source, or Uniform in place of one that cannot be read.
LatticeMaskSource ReadableSource(const LatticeMask& mask, int componentsInMesh)
{
    constexpr int componentsInTexture = 4;
    const auto among = [&](int components) { return mask.component >= 0 && mask.component < components; };
    switch (mask.source) {
    case LatticeMaskSource::VertexColor:
    case LatticeMaskSource::TexCoord:
        // A two-float texture coordinate has components 0 and 1; a mask on component 2 falls back
        // to Uniform, as does any component of an absent attribute, which counts 0 floats.
        return among(componentsInMesh) ? mask.source : LatticeMaskSource::Uniform;
    case LatticeMaskSource::Texture:
        // The component picks a channel of the texture, so the mesh only has to have the texture
        // coordinate to look it up by.
        return mask.texture && componentsInMesh > 0 && among(componentsInTexture) ? mask.source
                                                                                  : LatticeMaskSource::Uniform;
    case LatticeMaskSource::Uniform:
        return mask.source;
    default:
        return LatticeMaskSource::None;
    }
}

}  // namespace

LatticeRecorder::LatticeRecorder(Ref<ComputeShader> computeShader, CommandBuffer& commands)
    : commands(commands),
      shaderBindings(computeShader),
      deformKernelGroupSize(computeShader->ThreadGroupSize(Ids::DeformKernel)),
      prepareKernelGroupSize(computeShader->ThreadGroupSize(Ids::PrepareKernel)),
      controlPointBuffer(std::make_shared<GraphicsBuffer>(MaxControlPoints, sizeof(Vector3)))
{
    shaderBindings.DisableAll();
    // Bound once, on the shader itself: later lattices change the contents of this buffer, never
    // the buffer.
    computeShader->SetBuffer(Ids::DeformKernel, Ids::ControlPoints, controlPointBuffer);
}

void LatticeRecorder::RecordMeshDeformer(LatticeDeformerBase& deformer)
{
    if (!deformer.IsReady())
        return;
    BindVertexLayout(deformer);
    SetBuffer(Ids::DeformKernel, Ids::Vertices, deformer.TargetBuffer());
    // Commands run in order, so the bindings bend a fresh copy. Without it, each frame would bend
    // the result of the one before.
    commands.CopyBuffer(deformer.SourceBuffer(), deformer.TargetBuffer());
    RecordStretchReset(deformer);
    RecordBindings(deformer, deformer.Bindings(), deformer.LocalToWorld());
}

void LatticeRecorder::RecordSkinnedDeformer(SkinnedLatticeDeformer& deformer, bool afterMeshPass)
{
    SharedBuffer skinned;
    if (!deformer.IsReady() || !deformer.TryGetSkinnedVertexBuffer(skinned))
        return;
    BindVertexLayout(deformer);
    SetBuffer(Ids::DeformKernel, Ids::Vertices, skinned);
    // Skinning renews only the first stream: left alone, the stretch would multiply up from frame to frame.
    if (!afterMeshPass)
        RecordStretchReset(deformer);
    RecordBindings(deformer, deformer.SkinnedBindings(), deformer.RootMatrix());
}

void LatticeRecorder::BindVertexLayout(const LatticeDeformerBase& deformer)
{
    const MeshVertexLayout& layout = deformer.VertexLayout();
    const DeformerAttributeMode mode = deformer.EffectiveAttributeMode();
    SetKeyword(shaderBindings.normals, mode == DeformerAttributeMode::NormalsAndTangents);
    SetKeyword(shaderBindings.stretch, mode == DeformerAttributeMode::TexCoordOutput);
    SetValue(Ids::VertexCount, layout.vertexCount);
    SetValue(Ids::Stride, layout.stride0);
    SetValue(Ids::PositionOffset, layout.positionOffset);
    // The stretch is measured along tangent and bitangent, so TexCoordOutput needs these offsets
    // too, though it leaves the normals keyword off. PositionsOnly may stand for a mesh that lacks
    // them.
    if (mode != DeformerAttributeMode::PositionsOnly) {
        SetValue(Ids::NormalOffset, layout.normalOffset);
        SetValue(Ids::TangentOffset, layout.tangentOffset);
    }
    if (mode == DeformerAttributeMode::TexCoordOutput)
        SetValue(Ids::StretchOffset, layout.GetTexCoordOffset(deformer.UvChannel()));

    SetKeyword(shaderBindings.secondStream, layout.HasSecondStream());
    if (layout.HasSecondStream()) {
        SetValue(Ids::SecondStride, layout.stride1);
        SetBuffer(Ids::DeformKernel, Ids::SecondStream, deformer.SecondStreamBuffer());
    }
}

void LatticeRecorder::RecordStretchReset(const LatticeDeformerBase& deformer)
{
    const MeshVertexLayout& layout = deformer.VertexLayout();
    if (deformer.EffectiveAttributeMode() != DeformerAttributeMode::TexCoordOutput || !layout.HasSecondStream())
        return;
    SetBuffer(Ids::PrepareKernel, Ids::SecondStream, deformer.SecondStreamBuffer());
    // Rounds up without losing a remainder: with groups of 64, 100 vertices give 1 + 1 = 2 groups.
    // An exact 128 gives 3, one more than needed.
    commands.Dispatch(shaderBindings.shader, Ids::PrepareKernel, layout.vertexCount / prepareKernelGroupSize + 1);
}

void LatticeRecorder::RecordBindings(LatticeDeformerBase& deformer, const std::vector<LatticeBinding>& bindings,
                                     const Matrix4x4& toWorld)
{
    // Each dispatch works on the vertices the last one left, so the order of bindings shows in the
    // result.
    for (const LatticeBinding& binding : bindings) {
        if (!BindLattice(binding, toWorld))
            continue;
        SetKeyword(shaderBindings.zeroOutside, !binding.extendEdges);
        SetInterpolationKeywords(binding.interpolation);
        BindMask(binding.influence.mask, deformer.VertexLayout());
        const int vertexCount = BindSubMesh(deformer, binding.influence);
        commands.Dispatch(shaderBindings.shader, Ids::DeformKernel, vertexCount / deformKernelGroupSize + 1);
    }
}

bool LatticeRecorder::BindLattice(const LatticeBinding& binding, const Matrix4x4& toWorld)
{
    if (!binding.IsUsable())
        return false;
    LatticeVolume& lattice = *binding.lattice;
    const std::vector<Vector3>& offsets = lattice.Offsets();
    // The buffer holds MaxControlPoints vectors: 1024 offsets still fit, 1025 do not.
    if (std::ssize(offsets) > MaxControlPoints) {
        Log::Error("{} has more than {} control points, too many to deform a mesh", lattice.DebugName(),
                   MaxControlPoints);
        return false;
    }
    const Matrix4x4 objectToLattice = lattice.transform->WorldToLocal() * toWorld;
    // A lattice scaled to zero along an axis has no inverse, and its binding is skipped. All
    // checks come before the first value is set.
    const std::optional<Matrix4x4> latticeToObject = objectToLattice.Inverse();
    if (!latticeToObject)
        return false;

    SetValue(Ids::ObjectToLattice, objectToLattice);
    SetValue(Ids::LatticeToObject, *latticeToObject);
    SetValue(Ids::Resolution, lattice.Resolution());
    // Recorded among the dispatches rather than written at once; otherwise every lattice in the
    // pass would bend with the last one's offsets.
    commands.SetBufferData(controlPointBuffer, std::as_bytes(std::span(offsets)));
    return true;
}

void LatticeRecorder::SetInterpolationKeywords(LatticeInterpolation interpolation)
{
    SetKeyword(shaderBindings.smooth, interpolation == LatticeInterpolation::Smooth);
    SetKeyword(shaderBindings.cubic, interpolation == LatticeInterpolation::Cubic);
}

void LatticeRecorder::BindMask(const LatticeMask& mask, const MeshVertexLayout& layout)
{
    // Uniform masks get an offset here too, but never use it; a texture mask takes that of the
    // texture coordinate it is sampled at.
    const int offset =
        mask.source == LatticeMaskSource::VertexColor ? layout.colorOffset : layout.GetTexCoordOffset(mask.uvChannel);
    const LatticeMaskSource source = ReadableSource(mask, layout.ComponentsAt(offset));
    SetKeyword(shaderBindings.uniformMask, source == LatticeMaskSource::Uniform);
    SetKeyword(shaderBindings.colorMask, source == LatticeMaskSource::VertexColor);
    SetKeyword(shaderBindings.texCoordMask, source == LatticeMaskSource::TexCoord);
    SetKeyword(shaderBindings.textureMask, source == LatticeMaskSource::Texture);
    // With None, all four mask keywords stay off.
    if (source == LatticeMaskSource::None)
        return;

    SetValue(Ids::MaskStrength, mask.strength);
    if (source == LatticeMaskSource::Uniform)
        return;
    SetValue(Ids::MaskOffset, offset);
    SetValue(Ids::MaskComponent, mask.component);
    if (source == LatticeMaskSource::Texture)
        SetValue(Ids::MaskTexture, mask.texture);
}

int LatticeRecorder::BindSubMesh(LatticeDeformerBase& deformer, const LatticeInfluence& influence)
{
    // A sub-mesh index outside the list deforms the whole mesh. The list is asked for only once
    // the mode calls for it.
    const bool restricted = influence.subMeshMode == LatticeSubMeshMode::OneSubMesh && influence.subMeshIndex >= 0 &&
                            influence.subMeshIndex < std::ssize(deformer.SubMeshIndexBuffers());
    SetKeyword(shaderBindings.oneSubMesh, restricted);
    if (!restricted)
        return deformer.VertexLayout().vertexCount;

    // The list names each vertex once, so one shared by several triangles is bent once per
    // binding.
    const SharedBuffer& vertices = deformer.SubMeshIndexBuffers()[influence.subMeshIndex];
    SetBuffer(Ids::DeformKernel, Ids::SubMeshVertices, vertices);
    SetValue(Ids::SubMeshVertexCount, vertices->Count());
    return vertices->Count();
}

}  // namespace cw
