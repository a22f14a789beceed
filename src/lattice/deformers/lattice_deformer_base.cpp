/*
 * Makes a deformable copy of a mesh and keeps the buffers that go with it. Rebuild creates the
 * copy, has it applied and forces an update; after that, LateUpdate asks for deformations through
 * RequestUpdate, and ScheduleMeshPass decides by the update mode whether to queue one. OnDisable
 * undoes the setup. The code here only reads and copies the source mesh, so a rebuild starts from
 * undeformed data.
 */
#include "lattice/deformers/lattice_deformer_base.h"

#include "lattice/gpu/lattice_gpu_scheduler.h"
#include "lattice/volume/lattice_volume.h"
#include "platform/rendering/mesh.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

bool IsUvChannel(int channel)
{
    return channel >= 0 && channel < Mesh::TexCoordChannels;
}

}  // namespace

EnumDescription DescribeEnum(DeformerAttributeMode)
{
    using enum DeformerAttributeMode;
    return {"DeformerAttributeMode",
            {{PositionsOnly, "PositionsOnly"},
             {NormalsAndTangents, "NormalsAndTangents"},
             {TexCoordOutput, "TexCoordOutput"}}};
}

EnumDescription DescribeEnum(DeformerUpdateMode)
{
    using enum DeformerUpdateMode;
    return {"DeformerUpdateMode", {{Manual, "Manual"}, {WhenVisible, "WhenVisible"}, {Always, "Always"}}};
}

LatticeDeformerBase::LatticeDeformerBase() = default;
LatticeDeformerBase::~LatticeDeformerBase() = default;

void LatticeDeformerBase::Describe(Schema<LatticeDeformerBase>& schema)
{
    schema.Field("sourceMesh", &LatticeDeformerBase::sourceMesh);
    schema.Field("attributeMode", &LatticeDeformerBase::attributeMode);
    schema.Field("uvChannel", &LatticeDeformerBase::uvChannel);
    schema.Field("updateMode", &LatticeDeformerBase::updateMode);
    schema.Field("bindings", &LatticeDeformerBase::bindings);
    schema.Field("legacyUvChannel", &LatticeDeformerBase::legacyUvChannel);
    schema.Action("ForceUpdate", &LatticeDeformerBase::ForceUpdate);
    schema.ExecutionOrder(LatticeExecutionOrder);
    schema.BeforeSerialize(&LatticeDeformerBase::ClearLegacyChannel);
    schema.AfterDeserialize(&LatticeDeformerBase::MigrateLegacyChannel);
}

// A valid legacyUvChannel wins over uvChannel and implies TexCoordOutput. A value outside the
// channel range, such as -1, means there is nothing to carry over.
void LatticeDeformerBase::MigrateLegacyChannel()
{
    if (!IsUvChannel(legacyUvChannel))
        return;
    uvChannel = legacyUvChannel;
    attributeMode = DeformerAttributeMode::TexCoordOutput;
}

// The value is stored in any case, but a rebuild follows only a real change on an active
// component, so setting the same value again costs nothing.
template <class T>
void LatticeDeformerBase::ChangeAndRebuild(T& field, T value)
{
    if (std::exchange(field, value) != value && IsActiveAndEnabled())
        Rebuild();
}

void LatticeDeformerBase::SetSourceMesh(Ref<Mesh> mesh)
{
    ChangeAndRebuild(sourceMesh, mesh);
}

void LatticeDeformerBase::SetAttributeMode(DeformerAttributeMode mode)
{
    ChangeAndRebuild(attributeMode, mode);
}

void LatticeDeformerBase::SetUvChannel(int channel)
{
    ChangeAndRebuild(uvChannel, channel);
}

Ref<Mesh> LatticeDeformerBase::DeformedMesh() const
{
    return deformedMesh.get();
}

void LatticeDeformerBase::LateUpdate()
{
    // Nothing it could ask for would be done, headless for one, until the scheduler starts and wakes it.
    if (!LatticeGpuScheduler::IsRunning())
        Sleep();
    else
        RequestUpdate(false);
    // Cleared even if nothing was scheduled. A request made before the next LateUpdate can then go
    // through, and it takes the place of that LateUpdate's own.
    scheduledThisFrame = false;
}

void LatticeDeformerBase::OnDisable()
{
    RestoreSourceMesh();
    ReleaseResources();
}

// Once a request has gone through, others are dropped, forced or not, until LateUpdate clears the
// flag. A request that finds the deformer not ready leaves the flag alone, so a later one can
// still succeed.
void LatticeDeformerBase::RequestUpdate(bool force)
{
    if (scheduledThisFrame || !IsReady())
        return;
    ScheduleDeformation(force);
    scheduledThisFrame = true;
}

void LatticeDeformerBase::ScheduleMeshPass(bool force, bool visible)
{
    // Manual passes only when forced, WhenVisible also when visible, and Always every time.
    if (force || updateMode == DeformerUpdateMode::Always || (visible && updateMode == DeformerUpdateMode::WhenVisible))
        LatticeGpuScheduler::EnqueueMeshDeformer(this);
}

void LatticeDeformerBase::Rebuild()
{
    // This may give up and leave no mesh. The next two steps run all the same, so
    // ApplyDeformedMesh can meet a null deformedMesh.
    CreateDeformedMesh();
    ApplyDeformedMesh();
    ForceUpdate();
}

void LatticeDeformerBase::CreateDeformedMesh()
{
    // Released first, so that an early return leaves nothing of the former mesh behind.
    ReleaseResources();
    if (!sourceMesh)
        sourceMesh = GetSourceMesh();
    if (!sourceMesh) {
        Log::Warning("{} has no mesh to deform", DebugName());
        return;
    }
    if (!sourceMesh->isReadable) {
        Log::Error("{} cannot deform the mesh {}, which is not readable", DebugName(), sourceMesh->Name());
        return;
    }

    deformedMesh = sourceMesh->Copy();
    deformedMesh->SetName(sourceMesh->Name() + " (deformed)");
    ChooseAttributeMode();
    AddMissingAttributes();

    // Read only after AddMissingAttributes, which can add vertex attributes and so change the
    // layout.
    layout = MeshVertexLayout(*deformedMesh);
    targetBuffer = deformedMesh->VertexBuffer(0);
    secondStreamBuffer = deformedMesh->VertexBuffer(1);
    if (targetBuffer) {
        // This copy holds the undeformed first stream, taken before a pass can change
        // targetBuffer.
        sourceBuffer = std::make_shared<GraphicsBuffer>(layout.vertexCount, layout.stride0);
        sourceBuffer->CopyFrom(*targetBuffer);
    }
}

void LatticeDeformerBase::ChooseAttributeMode()
{
    // The outcome goes to a field of its own, so the chosen setting survives for a mesh that can
    // support it. Normals and tangents are both needed: a mesh with normals alone falls back to
    // PositionsOnly.
    effectiveAttributeMode = attributeMode;
    const bool hasFrames = !deformedMesh->Normals().empty() && !deformedMesh->Tangents().empty();
    if (attributeMode == DeformerAttributeMode::PositionsOnly || hasFrames)
        return;
    Log::Warning("{} moves only positions: it needs normals and tangents to {}", DebugName(),
                 attributeMode == DeformerAttributeMode::TexCoordOutput ? "measure stretch" : "turn them");
    effectiveAttributeMode = DeformerAttributeMode::PositionsOnly;
}

void LatticeDeformerBase::AddMissingAttributes()
{
    const auto vertexCount = static_cast<size_t>(deformedMesh->VertexCount());
    if (!deformedMesh->BlendShapes().empty() && deformedMesh->BindPoses().empty()) {
        deformedMesh->SetBoneWeights(std::vector<BoneWeight>(vertexCount));
        deformedMesh->SetBindPoses({Matrix4x4{}});
    }
    // Makes sure the output channel exists before the layout is read. Whatever the copy had in
    // that channel is replaced with (1, 1), while the source mesh keeps its own.
    if (effectiveAttributeMode == DeformerAttributeMode::TexCoordOutput && IsUvChannel(uvChannel))
        deformedMesh->SetUVs(uvChannel, std::vector(vertexCount, Vector2::One));
}

// Emptying the index buffers does more than free memory: SubMeshIndexBuffers takes an empty list
// as the sign to build, so a new mesh gets new ones.
void LatticeDeformerBase::ReleaseResources()
{
    sourceBuffer = targetBuffer = secondStreamBuffer = nullptr;
    subMeshIndexBuffers.clear();
    deformedMesh.reset();
}

const std::vector<SharedBuffer>& LatticeDeformerBase::SubMeshIndexBuffers()
{
    if (subMeshIndexBuffers.empty() && deformedMesh)
        BuildSubMeshIndexBuffers();
    return subMeshIndexBuffers;
}

// Lists the vertices that a submesh uses, each once, in order of first use: triangles 0 1 2 and 2
// 1 3 give 0, 1, 2, 3.
void LatticeDeformerBase::BuildSubMeshIndexBuffers()
{
    for (int subMesh = 0; subMesh < deformedMesh->SubMeshCount(); ++subMesh) {
        // Made afresh for each submesh, so a vertex that two of them share is in both lists.
        std::vector<bool> listed(deformedMesh->VertexCount());
        std::vector<int> distinct;
        for (const int index : deformedMesh->Triangles(subMesh)) {
            if (!listed[index])
                distinct.push_back(index);
            listed[index] = true;
        }
        subMeshIndexBuffers.push_back(std::make_shared<GraphicsBuffer>(static_cast<int>(distinct.size()), sizeof(int)));
        subMeshIndexBuffers.back()->SetData(distinct);
    }
}

}  // namespace cw
