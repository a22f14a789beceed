/*
 * Keeps a mesh's attributes in arrays and turns them into graphics buffers when they are asked
 * for. Setters check sizes, store the values and mark a stream stale; VertexBuffer then repacks
 * that stream, while IndexBuffer refills slots that the triangle setters emptied. The vertex
 * layout is not stored but worked out from the attributes present, so packing a stream and reading
 * bytes back into it share one walk. Changes of shape also raise the revision and drop the coarser
 * mesh.
 */
#include "platform/rendering/mesh.h"
#include "platform/scene/log.h"

#include <cstring>
#include <utility>

namespace cw {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

std::unique_ptr<Mesh> Mesh::Copy() const
{
    auto copy = std::make_unique<Mesh>();
    copy->SetName(Name());
    copy->isReadable = isReadable;
    // Only the data is copied. The new mesh's streams start stale, so it builds its buffers at
    // first use, and it has no coarser form.
    copy->data = data;
    return copy;
}

void Mesh::Clear()
{
    data = {};
    streams = {};
    indexBuffers.clear();
    NoteShapeChanged();
}

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    // Indices and attributes made for the old count would no longer fit: going from 8 vertices to
    // 4, index 7 would name nothing. With an equal count they all stay, and the normals are not
    // recalculated.
    if (vertices.size() != data.vertices.size())
        Clear();
    data.vertices = std::move(vertices);
    streams[0].stale = true;
    FitBounds();
    NoteShapeChanged();
}

template <class T>
void Mesh::SetAttribute(std::vector<T>& attribute, std::vector<T> values, int stream)
{
    // An empty list means removal and skips the check. The check comes before the move, so a throw
    // leaves the old values in place.
    if (!values.empty())
        RequireOnePerVertex(values.size());
    attribute = std::move(values);
    streams[stream].stale = true;
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    SetAttribute(data.normals, std::move(normals), 0);
}

void Mesh::SetTangents(std::vector<Vector4> tangents)
{
    SetAttribute(data.tangents, std::move(tangents), 0);
}

void Mesh::SetColors(std::vector<Color> colors)
{
    SetAttribute(data.colors, std::move(colors), 1);
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& coordinates)
{
    std::vector<Vector3> values;
    values.reserve(coordinates.size());
    for (const Vector2 uv : coordinates)
        values.push_back({uv.x, uv.y, 0});
    // The other overload sets the dimension to 3, so the 2 must be written after this call. The
    // padded third component is then left out of the buffer.
    SetUVs(channel, std::move(values));
    data.texCoords[channel].dimension = 2;
}

void Mesh::SetUVs(int channel, std::vector<Vector3> coordinates)
{
    SetAttribute(data.texCoords.at(channel).values, std::move(coordinates), 1);
    data.texCoords[channel].dimension = 3;
}

void Mesh::SetSubMeshCount(int count)
{
    // Shrinking drops the triangles of the last sub-meshes, and growing adds empty ones.
    data.subMeshes.resize(std::max(count, 1));
    indexBuffers.clear();
    NoteShapeChanged();
}

std::vector<int> Mesh::AllTriangles() const
{
    std::vector<int> all;
    for (const std::vector<int>& indices : data.subMeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh)
{
    const auto namesAVertex = [&](int index) { return index >= 0 && index < VertexCount(); };
    // Everything is checked before anything is stored. The sub-mesh must already exist, since at()
    // throws otherwise; SetSubMeshCount makes room.
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, namesAVertex))
        throw std::invalid_argument(Format("Triangles for the mesh {} do not fit its vertices", Name()));
    data.subMeshes.at(subMesh) = std::move(indices);
    indexBuffers.clear();
    NoteShapeChanged();
}

void Mesh::RecalculateTangents()
{
    std::vector<Vector3> alongU(data.normals.size()), alongV(data.normals.size());
    const std::vector<Vector3>& uvs = UVs(0);
    // Without texture coordinates the sums stay zero and each vertex falls back to a perpendicular
    // below. Without normals the result is an empty list, which removes the tangents.
    const std::vector<int> indices = uvs.empty() || alongU.empty() ? std::vector<int>{} : AllTriangles();
    for (size_t i = 0; i < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vector3 ab = data.vertices[b] - data.vertices[a], ac = data.vertices[c] - data.vertices[a];
        const Vector3 uvB = uvs[b] - uvs[a], uvC = uvs[c] - uvs[a];
        // Twice the signed area of the triangle in texture space. At zero the coordinates give no
        // direction, and the division below would fail.
        const float area = uvB.x * uvC.y - uvC.x * uvB.y;
        if (area == 0)
            continue;
        for (const int vertex : {a, b, c}) {
            // Solves ab = U * uvB.x + V * uvB.y, and the same for ac, for the directions U and V
            // in which the coordinates grow. With uvB (0, 1) and uvC (1, 1) the area is -1, so U
            // is ac - ab and V is ab.
            alongU[vertex] += (ab * uvC.y - ac * uvB.y) / area;
            alongV[vertex] += (ac * uvB.x - ab * uvC.x) / area;
        }
    }

    std::vector<Vector4> tangents;
    for (size_t i = 0; i < data.normals.size(); ++i) {
        Vector3 tangent = Vector3::ProjectOnPlane(alongU[i], data.normals[i]).Normalized();
        if (tangent == Vector3::Zero)
            tangent = Vector3::Perpendicular(data.normals[i]);
        // Where the texture is mirrored, the cross product points against alongV and the side
        // becomes -1.
        const float side = Mathf::Sign(Vector3::Dot(Vector3::Cross(data.normals[i], tangent), alongV[i]));
        tangents.push_back({tangent.x, tangent.y, tangent.z, side});
    }
    SetTangents(std::move(tangents));
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights)
{
    SetAttribute(data.boneWeights, std::move(weights), 0);
    NoteShapeChanged();
}

void Mesh::SetBindPoses(std::vector<Matrix4x4> poses)
{
    data.bindPoses = std::move(poses);
    NoteShapeChanged();
}

void Mesh::AddBlendShape(BlendShape shape)
{
    // Unlike the attribute setters, this does not exempt an empty list: a mesh with vertices
    // rejects it.
    RequireOnePerVertex(shape.offsets.size());
    data.blendShapes.push_back(std::move(shape));
    NoteShapeChanged();
}

int Mesh::AttributeDimension(VertexAttribute attribute) const
{
    switch (attribute) {
    case VertexAttribute::Position:
        return data.vertices.empty() ? 0 : 3;
    case VertexAttribute::Normal:
        return data.normals.empty() ? 0 : 3;
    case VertexAttribute::Tangent:
        return data.tangents.empty() ? 0 : 4;
    case VertexAttribute::Color:
        return data.colors.empty() ? 0 : 4;
    default:
        const TexCoords& set = data.texCoords.at(static_cast<int>(attribute) - static_cast<int>(TexCoord(0)));
        return set.values.empty() ? 0 : set.dimension;
    }
}

namespace {

int BytesBefore(const Mesh& mesh, int endAttribute, int stream)
{
    // Adds up the attributes of one stream in enum order, with absent ones counting 0. With
    // position, normal and tangent present, the tangent starts at 12 + 12 = 24, and running to
    // AttributeCount gives the stride, 40.
    int bytes = 0;
    for (int i = 0; i < endAttribute; ++i)
        if (const auto attribute = static_cast<VertexAttribute>(i); Mesh::StreamOf(attribute) == stream)
            bytes += mesh.AttributeDimension(attribute) * static_cast<int>(sizeof(float));
    return bytes;
}

}  // namespace

int Mesh::AttributeOffset(VertexAttribute attribute) const
{
    return AttributeDimension(attribute) > 0 ? BytesBefore(*this, static_cast<int>(attribute), StreamOf(attribute))
                                             : -1;
}

int Mesh::VertexStride(int stream) const
{
    return BytesBefore(*this, AttributeCount, stream);
}

template <class Self, class Visitor>
void Mesh::VisitStream(Self& mesh, int stream, Visitor visit)
{
    const size_t stride = mesh.VertexStride(stream);
    const auto visitAll = [&](VertexAttribute attribute, auto& values) {
        if (StreamOf(attribute) != stream)
            return;
        // For an absent attribute the offset is -1, but its list is empty, so the loop never uses
        // it.
        const size_t offset = mesh.AttributeOffset(attribute);
        const size_t size = mesh.AttributeDimension(attribute) * sizeof(float);
        // The size may be less than the stored value: a two-component coordinate copies 8 bytes of
        // its Vector3. A const mesh yields pointers to read from, a mutable one pointers to write
        // to.
        for (size_t i = 0; i < values.size(); ++i)
            visit(i * stride + offset, &values[i], size);
    };
    visitAll(VertexAttribute::Position, mesh.data.vertices);
    visitAll(VertexAttribute::Normal, mesh.data.normals);
    visitAll(VertexAttribute::Tangent, mesh.data.tangents);
    visitAll(VertexAttribute::Color, mesh.data.colors);
    for (int channel = 0; channel < TexCoordChannels; ++channel)
        visitAll(TexCoord(channel), mesh.data.texCoords[channel].values);
}

const SharedBuffer& Mesh::VertexBuffer(int stream) const
{
    auto& [buffer, stale] = streams.at(stream);
    if (!std::exchange(stale, false))
        return buffer;

    const int stride = VertexStride(stream);
    // Comparing the stride is enough, because a change in the number of vertices goes through
    // Clear, which drops the buffer.
    if (!buffer || buffer->Stride() != stride)
        buffer = stride > 0 ? std::make_shared<GraphicsBuffer>(VertexCount(), stride) : nullptr;
    if (buffer) {
        std::vector<std::byte> bytes(buffer->ByteSize());
        VisitStream(*this, stream,
                    [&](size_t at, const void* value, size_t size) { std::memcpy(&bytes[at], value, size); });
        buffer->SetBytes(bytes);
    }
    return buffer;
}

const SharedBuffer& Mesh::IndexBuffer(int subMesh) const
{
    // Setters empty this list, so resizing brings back a null slot for each sub-mesh. The returned
    // reference points into the list and lasts only until the triangles change.
    indexBuffers.resize(data.subMeshes.size());
    SharedBuffer& buffer = indexBuffers.at(subMesh);
    if (!buffer) {
        buffer = std::make_shared<GraphicsBuffer>(static_cast<int>(Triangles(subMesh).size()), sizeof(int));
        buffer->SetData(Triangles(subMesh));
    }
    return buffer;
}

void Mesh::SetVertexBufferData(int stream, std::span<const std::byte> bytes)
{
    // The bytes must fit the present layout exactly, so this can change values but not add
    // vertices or attributes.
    if (bytes.size() != data.vertices.size() * VertexStride(stream))
        throw std::invalid_argument(Format("Vertex data for the mesh {} has the wrong size", Name()));
    VisitStream(*this, stream, [&](size_t at, void* value, size_t size) { std::memcpy(value, &bytes[at], size); });
    streams.at(stream).stale = true;
    FitBounds();
    NoteShapeChanged();
}

void Mesh::RequireOnePerVertex(size_t count) const
{
    if (count != data.vertices.size())
        throw std::invalid_argument(Format("The mesh {} has {} vertices, not {}", Name(), VertexCount(), count));
}

void Mesh::NoteShapeChanged()
{
    ++revision;
    // A coarser mesh must therefore be attached after the last change of shape. Setting normals,
    // tangents, colours or texture coordinates keeps it.
    coarser.reset();
}

void Mesh::FitBounds()
{
    // Starts from a real vertex, so that a mesh far from the origin does not get bounds stretched
    // back to it.
    Vector3 min = data.vertices.empty() ? Vector3::Zero : data.vertices.front(), max = min;
    for (const Vector3 vertex : data.vertices) {
        min = Vector3::Min(min, vertex);
        max = Vector3::Max(max, vertex);
    }
    data.bounds = Bounds::FromMinMax(min, max);
}

}  // namespace cw
