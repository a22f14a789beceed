#pragma once

#include "platform/rendering/renderer.h"

namespace cw {

/// Draws a mesh bent by bones and blend shapes. Each frame a compute shader writes the posed vertices, in the space of
/// RootToWorld, to a buffer laid out like the mesh's first stream; loop systems after skinning may rework that buffer.
class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Mesh> mesh;
    /// One for each bind pose of the mesh. A missing bone leaves its vertices at this object's own transform.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    std::vector<float> blendShapeWeights;  ///< 1 is the whole shape. Absent ones are 0.
    std::optional<Bounds> localBounds;     ///< Around the root bone, wide enough for every pose. Unset: the mesh's.
    bool updateWhenOffscreen = false;

    static void Describe(Schema<SkinnedMeshRenderer>& schema);
    /// The skinning step of the frame loop.
    static void SkinAll();

    /// The position and rotation of the root bone, or of this object without one.
    Matrix4x4 RootToWorld() const;
    /// Null unless the latest skinning step posed the current mesh.
    SharedBuffer SkinnedVertexBuffer() const;

    Bounds LocalBounds() const override;
    Matrix4x4 BoundsToWorld() const override { return Root().LocalToWorld(); }
    Geometry GeometryFor(Vector3 viewer) override;

private:
    struct Buffers {
        ObjectId mesh = 0;
        int revision = 0;
        SharedBuffer weights, shapeOffsets, shapeWeights, boneMatrices, skinned;
    };

    Buffers buffers;
    bool posed = false;

    void OnEnable() override;
    void OnDisable() override;
    const Transform& Root() const { return rootBone ? *rootBone : *transform; }
    bool BuffersFitMesh() const;
    void CreateBuffers();
    std::vector<Matrix4x4> BoneMatrices() const;
    void Skin();
};

}  // namespace cw
