/*
 * Poses meshes on the graphics device. SkinAll goes through the enabled skins once per skinning
 * step, decides which need a pose, and has Skin upload bone matrices and shape weights and
 * dispatch the compute shader. The result stays in `buffers.skinned`, which GeometryFor hands to
 * the drawing code in place of the mesh's first stream. The buffers are tied to one mesh and
 * revision and are rebuilt when either changes.
 */
#include "platform/rendering/skinned_mesh_renderer.h"

#include "platform/assets/resources.h"
#include "platform/rendering/compute/compute_shader.h"
#include "platform/rendering/mesh.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

RunStatic<std::vector<Ref<SkinnedMeshRenderer>>> enabledSkins;

/// Never empty, so that it can always be bound.
template <class T>
SharedBuffer BufferOf(const std::vector<T>& elements, int atLeast = 1)
{
    auto buffer = std::make_shared<GraphicsBuffer>(std::max(static_cast<int>(elements.size()), atLeast), sizeof(T));
    buffer->SetData(elements);
    return buffer;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema)
{
    schema.Field("mesh", &SkinnedMeshRenderer::mesh);
    schema.Field("bones", &SkinnedMeshRenderer::bones);
    schema.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    schema.Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
    schema.Field("localBounds", &SkinnedMeshRenderer::localBounds);
    schema.Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

void SkinnedMeshRenderer::OnEnable()
{
    Renderer::OnEnable();
    enabledSkins->emplace_back(this);
}

// Drops the buffers, so that after being enabled again the skin has no posed vertices until the
// next skinning step.
void SkinnedMeshRenderer::OnDisable()
{
    Renderer::OnDisable();
    std::erase(*enabledSkins, this);
    buffers = {};
}

void SkinnedMeshRenderer::SkinAll()
{
    for (const Ref<SkinnedMeshRenderer>& skin : *enabledSkins) {
        // Set anew in each step, so a skin that is skipped does not offer an outdated pose. The
        // vertex count is checked before Skin would create buffers of that size, and the
        // visibility test comes last because it goes through the cameras.
        skin->posed = skin->mesh && skin->mesh->VertexCount() > 0 && (skin->updateWhenOffscreen || skin->IsVisible());
        if (skin->posed)
            skin->Skin();
    }
}

// Leaves out the root's scale. BoneMatrices goes through the inverse of this matrix, so any scale
// ends up in the posed vertices instead: with a scale of 2 on object and root, both at the origin
// and without bones, a rest vertex at x = 1 is stored at x = 2 and drawn there.
Matrix4x4 SkinnedMeshRenderer::RootToWorld() const
{
    return Matrix4x4::TRS(Root().Position(), Root().Rotation(), Vector3::One);
}

SharedBuffer SkinnedMeshRenderer::SkinnedVertexBuffer() const
{
    return posed && BuffersFitMesh() ? buffers.skinned : nullptr;
}

// Without bounds of its own, the mesh's box is taken from object space through the world into the
// root's space, which is where BoundsToWorld starts from.
Bounds SkinnedMeshRenderer::LocalBounds() const
{
    if (localBounds || !mesh)
        return localBounds.value_or(Bounds{});
    return mesh->GetBounds().Transformed(Root().WorldToLocal() * transform->LocalToWorld());
}

// Buffer and matrix must be chosen together: posed vertices are in root space, rest vertices in
// object space. The plain pointer stays valid after return because `buffers` also holds the
// buffer.
Renderer::Geometry SkinnedMeshRenderer::GeometryFor(Vector3)
{
    const SharedBuffer skinned = SkinnedVertexBuffer();
    return {mesh.Get(), skinned.get(), skinned ? RootToWorld() : transform->LocalToWorld()};
}

// The order matters: `buffers.skinned` is null until CreateBuffers has run, and the id test keeps
// it from being reached.
bool SkinnedMeshRenderer::BuffersFitMesh() const
{
    return mesh && buffers.mesh == mesh.Id() && buffers.revision == mesh->Revision() &&
           buffers.skinned->Stride() == mesh->VertexStride(0);
}

void SkinnedMeshRenderer::CreateBuffers()
{
    // Offsets are laid end to end, shape after shape. With 100 for each shape, vertex 5 of the
    // third shape is at index 205.
    std::vector<Vector3> shapeOffsets;
    for (const BlendShape& shape : mesh->BlendShapes())
        shapeOffsets.insert(shapeOffsets.end(), shape.offsets.begin(), shape.offsets.end());
    buffers = {.mesh = mesh.Id(),
               .revision = mesh->Revision(),
               .weights = BufferOf(mesh->BoneWeights(), mesh->VertexCount()),
               .shapeOffsets = BufferOf(shapeOffsets),
               .shapeWeights = BufferOf(std::vector<float>(mesh->BlendShapes().size())),
               .boneMatrices = BufferOf(BoneMatrices()),
               .skinned = std::make_shared<GraphicsBuffer>(mesh->VertexCount(), mesh->VertexStride(0))};
}

std::vector<Matrix4x4> SkinnedMeshRenderer::BoneMatrices() const
{
    const Matrix4x4 worldToRoot = RootToWorld().Inverse().value_or(Matrix4x4{});
    const std::vector<Matrix4x4>& bindPoses = mesh->BindPoses();
    // Every matrix starts as the object's own transform, seen from the root. Missing bones, bones
    // beyond the end of the list and a mesh without bind poses all keep that value.
    std::vector<Matrix4x4> matrices(std::max<size_t>(bindPoses.size(), 1), worldToRoot * transform->LocalToWorld());
    for (size_t i = 0; i < std::min(bindPoses.size(), bones.size()); ++i)
        if (bones[i])
            matrices[i] = worldToRoot * bones[i]->LocalToWorld() * bindPoses[i];
    return matrices;
}

void SkinnedMeshRenderer::Skin()
{
    if (!BuffersFitMesh())
        CreateBuffers();
    std::vector<float> shapeWeights = blendShapeWeights;
    // Matches the buffer's size: for three shapes, {0.5} becomes {0.5, 0, 0}, and surplus weights
    // are dropped.
    shapeWeights.resize(mesh->BlendShapes().size());
    buffers.shapeWeights->SetData(shapeWeights);
    buffers.boneMatrices->SetData(BoneMatrices());

    ComputeShader& shader = *Resources::Load<ComputeShader>("internal/skinning");
    shader.properties.Set("vertexCount", mesh->VertexCount());
    shader.properties.Set("stride", mesh->VertexStride(0));
    shader.properties.Set("normalOffset", mesh->AttributeOffset(VertexAttribute::Normal));
    shader.properties.Set("tangentOffset", mesh->AttributeOffset(VertexAttribute::Tangent));
    shader.properties.Set("boneCount", buffers.boneMatrices->Count());
    shader.properties.Set("shapeCount", static_cast<int>(shapeWeights.size()));
    shader.SetBuffer(0, "RestVertices", mesh->VertexBuffer(0));
    shader.SetBuffer(0, "SkinnedVertices", buffers.skinned);
    shader.SetBuffer(0, "BoneWeights", buffers.weights);
    shader.SetBuffer(0, "BoneMatrices", buffers.boneMatrices);
    shader.SetBuffer(0, "ShapeOffsets", buffers.shapeOffsets);
    shader.SetBuffer(0, "ShapeWeights", buffers.shapeWeights);
    // Counts groups, not vertices. The division rounds down, so one is added for the remainder:
    // with groups of 64, 130 vertices take 3 groups.
    shader.Dispatch(0, mesh->VertexCount() / shader.ThreadGroupSize(0) + 1);
}

}  // namespace cw
