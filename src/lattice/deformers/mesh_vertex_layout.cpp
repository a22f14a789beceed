/*
 * Records where a mesh's attributes lie and works out, from the gaps between them, how many floats
 * one holds.
 */
#include "lattice/deformers/mesh_vertex_layout.h"

#include "platform/rendering/mesh.h"

namespace cw {
namespace {

using Layout = MeshVertexLayout;
// Entry n must be the field of channel n, and there must be one for each of
// Mesh::TexCoordChannels, which bounds the indexing below.
constexpr std::array TexCoordOffsets{&Layout::texCoordOffset0, &Layout::texCoordOffset1, &Layout::texCoordOffset2,
                                     &Layout::texCoordOffset3, &Layout::texCoordOffset4, &Layout::texCoordOffset5,
                                     &Layout::texCoordOffset6, &Layout::texCoordOffset7};

}  // namespace

MeshVertexLayout::MeshVertexLayout(const Mesh& mesh)
    : vertexCount(mesh.VertexCount()),
      stride0(mesh.VertexStride(0)),
      stride1(mesh.VertexStride(1)),
      positionOffset(mesh.AttributeOffset(VertexAttribute::Position)),
      normalOffset(mesh.AttributeOffset(VertexAttribute::Normal)),
      tangentOffset(mesh.AttributeOffset(VertexAttribute::Tangent)),
      colorOffset(mesh.AttributeOffset(VertexAttribute::Color))
{
    for (int channel = 0; channel < Mesh::TexCoordChannels; ++channel)
        this->*TexCoordOffsets[channel] = mesh.AttributeOffset(Mesh::TexCoord(channel));
}

int MeshVertexLayout::GetTexCoordOffset(int channel) const
{
    return channel >= 0 && channel < Mesh::TexCoordChannels ? this->*TexCoordOffsets[channel] : Absent;
}

int MeshVertexLayout::ComponentsAt(int offset) const
{
    if (offset == Absent)
        return 0;
    // The attribute ends at the nearest texture coordinate behind it, or else at the stride. With
    // colour at 0, texture coordinates at 16 and 24 and a stride of 32, colour has 16 / 4 = 4
    // floats and the last (32 - 24) / 4 = 2. Absent ones, at -1, never count as behind.
    int end = stride1;
    for (const auto member : TexCoordOffsets)
        if (this->*member > offset)
            end = std::min(end, this->*member);
    return (end - offset) / static_cast<int>(sizeof(float));
}

}  // namespace cw
