/*
 * Holds the names by which the recorder addresses the lattice compute shader, together with the
 * shader they apply to. Property ids are shared by the whole program, while keywords and the
 * shader belong to an instance.
 */
#pragma once

#include "platform/rendering/property_id.h"
#include "platform/scene/ref.h"

namespace cw {

class ComputeShader;

/// The kernels, keywords and properties of content/shaders/lattice.comp, which explains them.
class LatticeShaderBindings {
public:
    // A buffer is bound to one kernel at a time, so the second stream is bound separately for each
    // of these two.
    static constexpr int DeformKernel = 0;
    static constexpr int PrepareKernel = 1;

    // Static, so that they can be used without an instance; the strings must match the names in
    // the shader.
    static inline const PropertyId Vertices{"Vertices"}, VertexCount{"vertexCount"}, Stride{"stride"},
        PositionOffset{"positionOffset"}, NormalOffset{"normalOffset"}, TangentOffset{"tangentOffset"},
        SecondStream{"SecondStream"}, SecondStride{"secondStride"}, StretchOffset{"stretchOffset"},
        ControlPoints{"ControlPoints"}, ObjectToLattice{"objectToLattice"}, LatticeToObject{"latticeToObject"},
        Resolution{"resolution"}, MaskOffset{"maskOffset"}, MaskComponent{"maskComponent"}, MaskTexture{"maskTexture"},
        MaskStrength{"maskStrength"}, SubMeshVertices{"SubMeshVertices"}, SubMeshVertexCount{"subMeshVertexCount"};

    const PropertyId normals{"NORMALS"}, stretch{"STRETCH"}, secondStream{"SECOND_STREAM"}, smooth{"SMOOTH"},
        cubic{"CUBIC"}, zeroOutside{"ZERO_OUTSIDE"}, colorMask{"COLOR_MASK"}, texCoordMask{"TEX_COORD_MASK"},
        textureMask{"TEXTURE_MASK"}, uniformMask{"UNIFORM_MASK"}, oneSubMesh{"ONE_SUB_MESH"};
    const Ref<ComputeShader> shader;

    explicit LatticeShaderBindings(Ref<ComputeShader> shader) : shader(shader) {}

    /// Switches every keyword off on the shader itself.
    void DisableAll() const;
};

}  // namespace cw
