/*
 * Describes how a deformer is tied to a lattice, and keeps that data tidy as it is saved and
 * loaded. Hooks on the schema drop a texture that the mask does not use and translate an older
 * interpolation number into the present enum. The usability test lets deformers pass over a
 * binding whose lattice cannot be applied.
 */
#include "lattice/volume/lattice_binding.h"

#include "lattice/volume/lattice_volume.h"
#include "platform/rendering/texture.h"
#include "platform/scene/schema.h"

namespace cw {

EnumDescription DescribeEnum(LatticeInterpolation)
{
    using enum LatticeInterpolation;
    return {"LatticeInterpolation", {{Smooth, "Smooth"}, {Linear, "Linear"}, {Cubic, "Cubic"}}};
}

EnumDescription DescribeEnum(LatticeMaskSource)
{
    using enum LatticeMaskSource;
    return {"LatticeMaskSource",
            {{None, "None"},
             {Uniform, "Uniform"},
             {VertexColor, "VertexColor"},
             {TexCoord, "TexCoord"},
             {Texture, "Texture"}}};
}

EnumDescription DescribeEnum(LatticeSubMeshMode)
{
    using enum LatticeSubMeshMode;
    return {"LatticeSubMeshMode", {{WholeMesh, "WholeMesh"}, {OneSubMesh, "OneSubMesh"}}};
}

void LatticeMask::Describe(Schema<LatticeMask>& schema)
{
    schema.Field("source", &LatticeMask::source);
    schema.Field("uvChannel", &LatticeMask::uvChannel);
    schema.Field("texture", &LatticeMask::texture);
    schema.Field("component", &LatticeMask::component);
    schema.Field("strength", &LatticeMask::strength);
}

void LatticeInfluence::Describe(Schema<LatticeInfluence>& schema)
{
    schema.Field("subMeshMode", &LatticeInfluence::subMeshMode);
    schema.Field("subMeshIndex", &LatticeInfluence::subMeshIndex);
    schema.Field("mask", &LatticeInfluence::mask);
    schema.BeforeSerialize(&LatticeInfluence::DropUnusedTexture);
}

void LatticeInfluence::DropUnusedTexture()
{
    // Keeps saved data from referring to a texture that has no effect. The reference is really
    // cleared, so switching the source back to Texture after a save means choosing it again.
    if (mask.source != LatticeMaskSource::Texture)
        mask.texture = nullptr;
}

void LatticeBinding::Describe(Schema<LatticeBinding>& schema)
{
    schema.Field("lattice", &LatticeBinding::lattice);
    schema.Field("interpolation", &LatticeBinding::interpolation);
    schema.Field("extendEdges", &LatticeBinding::extendEdges);
    schema.Field("influence", &LatticeBinding::influence);
    schema.Field("legacyInterpolation", &LatticeBinding::legacyInterpolation);
    // Saving resets the old number to -1. If it were saved as it was, the next load would
    // overwrite an interpolation chosen since.
    schema.BeforeSerialize(&LatticeBinding::ClearLegacyValue);
    schema.AfterDeserialize(&LatticeBinding::MigrateLegacyValue);
}

bool LatticeBinding::IsUsable() const
{
    // The order matters: the reference is tested before it is followed. The last term fails for a
    // matrix without an inverse, such as one with a scale of 0 on an axis.
    return lattice && lattice->IsActiveAndEnabled() && lattice->IsComplete() &&
           lattice->transform->LocalToWorld().Inverse();
}

void LatticeBinding::MigrateLegacyValue()
{
    // The old numbers do not match the enum: an old 1 means Cubic, which is now 2, while 1 is now
    // Linear. With any other value, such as -1, the interpolation just loaded stands.
    if (legacyInterpolation == 0)
        interpolation = LatticeInterpolation::Smooth;
    else if (legacyInterpolation == 1)
        interpolation = LatticeInterpolation::Cubic;
}

}  // namespace cw
