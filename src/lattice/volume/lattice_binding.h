#pragma once

#include "platform/scene/ref.h"

namespace cw {

class LatticeVolume;
class Texture;
struct EnumDescription;
template <class T>
class Schema;

enum class LatticeInterpolation { Smooth = 0, Linear = 1, Cubic = 2 };
/// Where a vertex's weight comes from. All but None multiply by the mask's strength.
enum class LatticeMaskSource { None = 0, Uniform = 1, VertexColor = 2, TexCoord = 3, Texture = 4 };
enum class LatticeSubMeshMode { WholeMesh = 0, OneSubMesh = 1 };

EnumDescription DescribeEnum(LatticeInterpolation);
EnumDescription DescribeEnum(LatticeMaskSource);
EnumDescription DescribeEnum(LatticeSubMeshMode);

/// A source that the mesh lacks, or a missing texture, counts as uniform.
struct LatticeMask {
    LatticeMaskSource source = LatticeMaskSource::None;
    int uvChannel = 0;  ///< What TexCoord reads, and where Texture is sampled.
    Ref<Texture> texture;
    int component = 0;  ///< 0..3 for x, y, z, w or r, g, b, a.
    float strength = 1;

    static void Describe(Schema<LatticeMask>& schema);
};

/// Which vertices a lattice moves, and how strongly.
struct LatticeInfluence {
    LatticeSubMeshMode subMeshMode = LatticeSubMeshMode::WholeMesh;
    int subMeshIndex = 0;  ///< One that the mesh does not have means the whole mesh.
    LatticeMask mask;

    static void Describe(Schema<LatticeInfluence>& schema);
    void DropUnusedTexture();
};

/// How a deformer applies one lattice.
struct LatticeBinding {
    static constexpr int NoLegacyValue = -1;

    Ref<LatticeVolume> lattice;
    LatticeInterpolation interpolation = LatticeInterpolation::Smooth;
    /// Whether what lies outside the lattice follows its nearest edge, instead of fading to rest within a cell or two.
    bool extendEdges = false;
    LatticeInfluence influence;
    int legacyInterpolation = NoLegacyValue;  ///< In older data, 0 was smooth and 1 cubic.

    static void Describe(Schema<LatticeBinding>& schema);
    /// Whether the lattice is there, switched on, complete, and not scaled flat. Deformers skip the binding otherwise.
    bool IsUsable() const;

    void ClearLegacyValue() { legacyInterpolation = NoLegacyValue; }
    void MigrateLegacyValue();
};

}  // namespace cw
