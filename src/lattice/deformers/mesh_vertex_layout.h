#pragma once

namespace cw {

class Mesh;

/// Where a mesh's attributes lie in its two vertex buffers. Strides and offsets are in bytes; -1 is absent.
struct MeshVertexLayout {
    static constexpr int Absent = -1;

    int vertexCount = 0;
    int stride0 = 0;
    int stride1 = 0;
    int positionOffset = 0;
    int normalOffset = 0;
    int tangentOffset = 0;
    int colorOffset = 0;
    int texCoordOffset0 = 0, texCoordOffset1 = 0, texCoordOffset2 = 0, texCoordOffset3 = 0;
    int texCoordOffset4 = 0, texCoordOffset5 = 0, texCoordOffset6 = 0, texCoordOffset7 = 0;

    MeshVertexLayout() = default;
    explicit MeshVertexLayout(const Mesh& mesh);

    /// Absent for a channel outside 0..7 too.
    int GetTexCoordOffset(int channel) const;
    bool HasSecondStream() const { return stride1 != 0; }
    /// The number of floats in the attribute at that offset of the second stream; 0 for an absent one.
    int ComponentsAt(int offset) const;
};

}  // namespace cw
