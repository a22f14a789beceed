#pragma once

#include "lattice/deformers/mesh_vertex_layout.h"
#include "lattice/volume/lattice_binding.h"
#include "platform/rendering/graphics_buffer.h"
#include "platform/scene/behaviour.h"

namespace cw {

enum class DeformerAttributeMode {
    PositionsOnly = 0,
    NormalsAndTangents = 1,
    TexCoordOutput = 2,  ///< Also writes the stretch along tangent and bitangent, (1, 1) at rest, to a UV channel.
};
enum class DeformerUpdateMode { Manual = 0, WhenVisible = 1, Always = 2 };

EnumDescription DescribeEnum(DeformerAttributeMode);
EnumDescription DescribeEnum(DeformerUpdateMode);

/// While enabled, shows a private copy of its renderer's mesh, which the graphics card bends anew each frame from an
/// undeformed copy. Headless, the copy stays as it is.
class LatticeDeformerBase : public Behaviour {
public:
    LatticeDeformerBase();
    ~LatticeDeformerBase() override;
    static void Describe(Schema<LatticeDeformerBase>& schema);

    /// Applied in order. Changes show in the next deformation.
    std::vector<LatticeBinding>& Bindings() { return bindings; }
    DeformerUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(DeformerUpdateMode mode) { updateMode = mode; }

    /// Changing one of these three rebuilds a running deformer. Without a source mesh, the renderer's is taken.
    Ref<Mesh> SourceMesh() const { return sourceMesh; }
    void SetSourceMesh(Ref<Mesh> mesh);
    DeformerAttributeMode AttributeMode() const { return attributeMode; }
    void SetAttributeMode(DeformerAttributeMode mode);
    int UvChannel() const { return uvChannel; }
    void SetUvChannel(int channel);

    Ref<Mesh> DeformedMesh() const;
    const MeshVertexLayout& VertexLayout() const { return layout; }
    /// PositionsOnly when the mesh lacks normals or tangents.
    DeformerAttributeMode EffectiveAttributeMode() const { return effectiveAttributeMode; }
    /// The first vertex stream: undeformed, and as it is drawn.
    const SharedBuffer& SourceBuffer() const { return sourceBuffer; }
    const SharedBuffer& TargetBuffer() const { return targetBuffer; }
    const SharedBuffer& SecondStreamBuffer() const { return secondStreamBuffer; }
    /// For each sub-mesh, the distinct indices of its vertices.
    const std::vector<SharedBuffer>& SubMeshIndexBuffers();
    Matrix4x4 LocalToWorld() const { return transform->LocalToWorld(); }
    bool IsReady() const { return targetBuffer && sourceBuffer; }

    /// Asks for a deformation this frame, in place of the one that the late update would ask for. With `force`, it
    /// happens whatever the update mode.
    void RequestUpdate(bool force);
    void ForceUpdate() { RequestUpdate(true); }
    void ApplyDeformedMesh() { AssignMesh(DeformedMesh()); }
    void RestoreSourceMesh() { AssignMesh(sourceMesh); }
    /// Starts over from the source mesh. If that cannot be copied, it logs why and the renderer shows nothing.
    void Rebuild();

protected:
    virtual void ReleaseResources();
    virtual Ref<Mesh> GetSourceMesh() = 0;
    virtual void AssignMesh(Ref<Mesh> mesh) = 0;
    virtual void ScheduleDeformation(bool force) = 0;

    /// Queues the mesh pass if `force` or the update mode calls for it.
    void ScheduleMeshPass(bool force, bool visible);

private:
    static constexpr int NoLegacyChannel = -1;

    Ref<Mesh> sourceMesh;
    DeformerAttributeMode attributeMode = DeformerAttributeMode::NormalsAndTangents;
    int uvChannel = 3;
    DeformerUpdateMode updateMode = DeformerUpdateMode::WhenVisible;
    std::vector<LatticeBinding> bindings{LatticeBinding{}};
    int legacyUvChannel = NoLegacyChannel;

    std::unique_ptr<Mesh> deformedMesh;
    MeshVertexLayout layout;
    SharedBuffer sourceBuffer, targetBuffer, secondStreamBuffer;
    std::vector<SharedBuffer> subMeshIndexBuffers;
    bool scheduledThisFrame = false;
    DeformerAttributeMode effectiveAttributeMode = DeformerAttributeMode::PositionsOnly;

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override;
    void OnDisable() override;

    template <class T>
    void ChangeAndRebuild(T& field, T value);
    void CreateDeformedMesh();
    void ChooseAttributeMode();
    void AddMissingAttributes();
    void BuildSubMeshIndexBuffers();
    void ClearLegacyChannel() { legacyUvChannel = NoLegacyChannel; }
    void MigrateLegacyChannel();
};

}  // namespace cw
