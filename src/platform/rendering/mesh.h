#pragma once

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/rendering/graphics_buffer.h"
#include "platform/scene/object.h"

namespace cw {

/// Position, normal and tangent lie in vertex stream 0; colour and texture coordinates in stream 1. All are floats.
enum class VertexAttribute { Position, Normal, Tangent, Color, TexCoord0 };

/// The bones that move one vertex. When all weights are 0, the first bone alone moves it.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

/// A pose of a mesh that a skinned renderer can blend towards: one offset for each vertex.
struct BlendShape {
    std::string name;
    std::vector<Vector3> offsets;
};

/// Triangles, in one or more sub-meshes that each take one material. Front faces are clockwise, so that
/// Cross(b - a, c - a) points out. See primitives.h for the built-in ones.
///
/// Set the vertices first: other attributes must match them in number, and indices must name one, or the setter throws.
class Mesh final : public Asset {
public:
    static constexpr int TexCoordChannels = 8;
    static constexpr int AttributeCount = static_cast<int>(VertexAttribute::TexCoord0) + TexCoordChannels;
    static constexpr int StreamCount = 2;
    static constexpr VertexAttribute TexCoord(int channel)
    {
        return static_cast<VertexAttribute>(static_cast<int>(VertexAttribute::TexCoord0) + channel);
    }
    static constexpr int StreamOf(VertexAttribute attribute) { return attribute < VertexAttribute::Color ? 0 : 1; }

    /// Whether components may take copies of it to reshape.
    bool isReadable = true;

    Mesh();
    ~Mesh() override;
    /// Has the same name and data, and buffers of its own.
    std::unique_ptr<Mesh> Copy() const;
    /// Back to no vertices and one empty sub-mesh.
    void Clear();

    int VertexCount() const { return static_cast<int>(data.vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return data.vertices; }
    /// Each of these is empty when the mesh lacks the attribute.
    const std::vector<Vector3>& Normals() const { return data.normals; }
    const std::vector<Vector4>& Tangents() const { return data.tangents; }
    /// Components that the channel does not have read as 0.
    const std::vector<Vector3>& UVs(int channel) const { return data.texCoords.at(channel).values; }

    /// Also fits the bounds. A different number of vertices clears everything else.
    void SetVertices(std::vector<Vector3> vertices);
    /// An empty list removes the attribute.
    void SetNormals(std::vector<Vector3> normals);
    /// w is 1 or -1: the bitangent is Cross(normal, tangent) * w.
    void SetTangents(std::vector<Vector4> tangents);
    void SetColors(std::vector<Color> colors);
    void SetUVs(int channel, const std::vector<Vector2>& coordinates);
    void SetUVs(int channel, std::vector<Vector3> coordinates);

    int SubMeshCount() const { return static_cast<int>(data.subMeshes.size()); }
    /// At least 1.
    void SetSubMeshCount(int count);
    /// Three indices to a triangle.
    const std::vector<int>& Triangles(int subMesh) const { return data.subMeshes.at(subMesh); }
    std::vector<int> AllTriangles() const;
    void SetTriangles(std::vector<int> indices, int subMesh = 0);

    const Bounds& GetBounds() const { return data.bounds; }
    /// Along the first texture coordinate, where there is one. Needs normals.
    void RecalculateTangents();

    const std::vector<BoneWeight>& BoneWeights() const { return data.boneWeights; }
    /// For each bone, from the mesh's space to the bone's in the pose the mesh was modelled in.
    const std::vector<Matrix4x4>& BindPoses() const { return data.bindPoses; }
    const std::vector<BlendShape>& BlendShapes() const { return data.blendShapes; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    void SetBindPoses(std::vector<Matrix4x4> poses);
    void AddBlendShape(BlendShape shape);

    /// The number of floats; 0 when the mesh lacks the attribute.
    int AttributeDimension(VertexAttribute attribute) const;
    /// In bytes within its stream; -1 when the mesh lacks the attribute.
    int AttributeOffset(VertexAttribute attribute) const;
    /// Bytes to a vertex; 0 for an empty stream.
    int VertexStride(int stream) const;
    /// The buffer that is drawn from; null for an empty stream. What a compute shader writes there shows on screen but
    /// not in Vertices(). Setting an attribute of the stream refills it, or replaces it if its size changes.
    const SharedBuffer& VertexBuffer(int stream) const;
    const SharedBuffer& IndexBuffer(int subMesh) const;
    /// Replaces the attributes of a stream by bytes laid out as its buffer is.
    void SetVertexBufferData(int stream, std::span<const std::byte> bytes);

    /// Rises whenever the vertices, triangles or skin change.
    int Revision() const { return revision; }
    /// The same shape with fewer triangles, drawn when it is small on screen; null if there is none. It is dropped when
    /// the shape changes.
    const Mesh* Coarser() const { return coarser.get(); }
    void SetCoarser(std::unique_ptr<Mesh> mesh) { coarser = std::move(mesh); }

private:
    struct TexCoords {
        std::vector<Vector3> values;
        int dimension = 0;
    };
    struct Data {
        std::vector<Vector3> vertices, normals;
        std::vector<Vector4> tangents;
        std::vector<Color> colors;
        std::array<TexCoords, TexCoordChannels> texCoords;
        std::vector<std::vector<int>> subMeshes{1};
        std::vector<BoneWeight> boneWeights;
        std::vector<Matrix4x4> bindPoses;
        std::vector<BlendShape> blendShapes;
        Bounds bounds;
    };
    struct Stream {
        SharedBuffer buffer;
        bool stale = true;
    };

    Data data;
    int revision = 0;
    std::unique_ptr<Mesh> coarser;
    mutable std::array<Stream, StreamCount> streams;
    mutable std::vector<SharedBuffer> indexBuffers;

    template <class T>
    void SetAttribute(std::vector<T>& attribute, std::vector<T> values, int stream);
    void RequireOnePerVertex(size_t count) const;
    void NoteShapeChanged();
    void FitBounds();
    /// Calls `visit(offset in the buffer, the value in this mesh, its size)` for every attribute of every vertex.
    template <class Self, class Visitor>
    static void VisitStream(Self& mesh, int stream, Visitor visit);
};

}  // namespace cw
