/*
 * Draws an outline by appending a mask and a fill material to the renderers found under the
 * object. Awake makes both materials, collects the renderers and prepares their meshes; OnEnable
 * then adds the materials and OnDisable takes them out again. The setters only store a value and
 * mark the materials dirty, and the next Update passes it on. Prepared meshes are shared by all
 * components, so a set of mesh ids keeps each from being prepared twice in a run.
 */
#include "interaction/outline/mesh_outline.h"

#include "platform/assets/resources.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/skinned_mesh_renderer.h"
#include "platform/scene/schema.h"

#include <map>
#include <set>

namespace cw {
namespace {

constexpr int SmoothNormalChannel = 3;
constexpr std::string_view MaskName = "Outline mask";
constexpr std::string_view FillName = "Outline fill";

struct ModeSettings {
    OutlineVisibility mode;
    CompareFunction maskDepthTest;
    CompareFunction fillDepthTest;
    bool hasWidth;
};

// The mask test decides which pixels are kept free of the fill, and the fill test where the fill
// may appear. For OccludedFlat the mask marks the visible pixels and the fill draws only behind
// something nearer, so the hidden part alone is coloured. A new mode needs a row here as well as a
// name in DescribeEnum.
constexpr ModeSettings SettingsByMode[] = {
    {OutlineVisibility::AlwaysOnTop, CompareFunction::Always, CompareFunction::Always, true},
    {OutlineVisibility::VisibleOnly, CompareFunction::Always, CompareFunction::LessEqual, true},
    {OutlineVisibility::OccludedOnly, CompareFunction::Always, CompareFunction::Greater, true},
    {OutlineVisibility::DepthMasked, CompareFunction::LessEqual, CompareFunction::Always, true},
    {OutlineVisibility::OccludedFlat, CompareFunction::LessEqual, CompareFunction::Greater, false},
};

RunStatic<std::set<ObjectId>> preparedMeshes;

/// True the first time for each mesh.
bool ClaimForPreparing(const Ref<Mesh>& mesh)
{
    // A null mesh is refused before its id is stored. The insert reports true only when the id was
    // new.
    return mesh && preparedMeshes->insert(mesh.Id()).second;
}

std::unique_ptr<Material> InstanceOf(std::string_view resource, std::string_view name)
{
    // Each component gets a copy, so its colour, width and depth tests do not spread to other
    // outlines that load the same resource.
    std::unique_ptr<Material> instance = Resources::Load<Material>(resource)->Copy();
    instance->SetName(std::string(name));
    instance->isAddedPass = true;
    return instance;
}

}  // namespace

EnumDescription DescribeEnum(OutlineVisibility)
{
    using enum OutlineVisibility;
    return {"OutlineVisibility",
            {{AlwaysOnTop, "AlwaysOnTop"},
             {VisibleOnly, "VisibleOnly"},
             {OccludedOnly, "OccludedOnly"},
             {DepthMasked, "DepthMasked"},
             {OccludedFlat, "OccludedFlat"}}};
}

void MeshOutline::SmoothNormalList::Describe(Schema<SmoothNormalList>& schema)
{
    schema.Field("normals", &SmoothNormalList::normals);
}

MeshOutline::MeshOutline() = default;
MeshOutline::~MeshOutline() = default;

void MeshOutline::Describe(Schema<MeshOutline>& schema)
{
    schema.Field("visibility", &MeshOutline::visibility);
    schema.Field("lineColor", &MeshOutline::lineColor);
    schema.Field("lineWidth", &MeshOutline::lineWidth);
    schema.Field("storeBakedNormals", &MeshOutline::storeBakedNormals);
    schema.Field("bakedMeshes", &MeshOutline::bakedMeshes);
    schema.Field("bakedNormals", &MeshOutline::bakedNormals);
    schema.Action("SetVisibility", &MeshOutline::SetVisibility);
    schema.Action("SetLineColor", &MeshOutline::SetLineColor);
    schema.Action("SetLineWidth", &MeshOutline::SetLineWidth);
}

void MeshOutline::SetVisibility(OutlineVisibility value)
{
    visibility = value;
    materialsDirty = true;
}

void MeshOutline::SetLineColor(Color value)
{
    lineColor = value;
    materialsDirty = true;
}

void MeshOutline::SetLineWidth(float value)
{
    lineWidth = value;
    materialsDirty = true;
}

void MeshOutline::Awake()
{
    // Has to run before PrepareMeshes, which looks for baked normals that this call may discard or
    // compute.
    OnValidate();
    maskMaterial = InstanceOf("outline_mask", MaskName);
    fillMaterial = InstanceOf("outline_fill", FillName);
    targetRenderers = GetComponentsInChildren<Renderer>();
    PrepareMeshes();
    // An outline switched on after this frame's Update must not show in the resource's colour first.
    ApplyMaterialSettings();
}

void MeshOutline::OnValidate()
{
    materialsDirty = true;
    // The two lists are parallel: entry i of one belongs to entry i of the other. When their
    // lengths differ the pairing is lost, so both are dropped and, if storing is on, baked anew.
    if (!storeBakedNormals || bakedMeshes.size() != bakedNormals.size()) {
        bakedMeshes.clear();
        bakedNormals.clear();
    }
    if (storeBakedNormals && bakedMeshes.empty())
        BakeNormals();
}

void MeshOutline::OnEnable()
{
    // Renderers can be destroyed after Awake collected them, so the dead ones are removed before
    // the loop uses the rest.
    RemoveDead(targetRenderers);
    for (const Ref<Renderer>& renderer : targetRenderers) {
        // A renderer without materials is drawn plain, which adding these two would put an end to.
        if (renderer->SharedMaterials().empty())
            renderer->OwnMaterial();
        std::vector<Ref<Material>> materials = renderer->SharedMaterials();
        // Both go at the end, mask before fill. The materials already there keep their indices and
        // so their sub-meshes.
        materials.insert(materials.end(), {maskMaterial.get(), fillMaterial.get()});
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MeshOutline::Update()
{
    // The flag is cleared as it is read, so several setter calls between two Updates cost one
    // application.
    if (std::exchange(materialsDirty, false))
        ApplyMaterialSettings();
}

void MeshOutline::OnDisable()
{
    RemoveDead(targetRenderers);
    for (const Ref<Renderer>& renderer : targetRenderers) {
        std::vector<Ref<Material>> materials = renderer->SharedMaterials();
        // Only this component's own two instances are removed, by identity. Materials that others
        // added in the meantime stay in place.
        std::erase_if(materials,
                      [&](const Ref<Material>& m) { return m == maskMaterial.get() || m == fillMaterial.get(); });
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MeshOutline::OnDestroy()
{
    maskMaterial.reset();
    fillMaterial.reset();
}

void MeshOutline::BakeNormals()
{
    bakedMeshes.clear();
    bakedNormals.clear();
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        // A mesh used by several renderers is baked once, which keeps bakedMeshes free of
        // duplicates.
        if (!renderer->mesh || std::ranges::count(bakedMeshes, renderer->mesh) > 0)
            continue;
        bakedMeshes.push_back(renderer->mesh);
        bakedNormals.push_back({ComputeSmoothNormals(*renderer->mesh)});
    }
}

void MeshOutline::PrepareMeshes()
{
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        // Without the claim a second outline on the same mesh would append another combined
        // sub-mesh to it.
        if (!ClaimForPreparing(renderer->mesh))
            continue;
        renderer->mesh->SetUVs(SmoothNormalChannel, SmoothNormalsFor(*renderer->mesh));
        // Awake comes before OnEnable, so this list does not yet hold the mask and fill of this
        // component. AddCombinedSubmesh compares its length with the number of sub-meshes.
        AddCombinedSubmesh(*renderer->mesh, renderer->SharedMaterials());
    }
    // Stored normals would not follow the bones; zeros tell the fill to use the skinned ones.
    for (const Ref<SkinnedMeshRenderer>& renderer : GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!ClaimForPreparing(renderer->mesh))
            continue;
        renderer->mesh->SetUVs(SmoothNormalChannel, std::vector<Vector2>(renderer->mesh->VertexCount()));
        AddCombinedSubmesh(*renderer->mesh, renderer->SharedMaterials());
    }
}

std::vector<Vector3> MeshOutline::SmoothNormalsFor(const Mesh& mesh) const
{
    // A baked list is used only if it still has one normal for each vertex. After the mesh has
    // gained or lost vertices the normals are computed afresh.
    for (size_t i = 0; i < bakedMeshes.size(); ++i)
        if (bakedMeshes[i] == &mesh && std::ssize(bakedNormals[i].normals) == mesh.VertexCount())
            return bakedNormals[i].normals;
    return ComputeSmoothNormals(mesh);
}

std::vector<Vector3> MeshOutline::ComputeSmoothNormals(const Mesh& mesh)
{
    std::vector<Vector3> normals = mesh.Normals();
    // A mesh may have fewer normals than vertices, or none. The loops below index by vertex, so
    // the list is brought to that length first.
    normals.resize(mesh.VertexCount());

    std::map<std::array<float, 3>, std::vector<size_t>> groups;
    for (size_t i = 0; i < normals.size(); ++i)
        if (const Vector3 position = mesh.Vertices()[i]; position.IsFinite())
            groups[{position.x, position.y, position.z}].push_back(i);

    for (const auto& [position, members] : groups) {
        if (members.size() == 1)
            continue;
        // At a cube's corner three vertices with normals (1,0,0), (0,1,0) and (0,0,1) add up to
        // (1,1,1), and each gets about (0.58, 0.58, 0.58). The sum is complete before the first
        // normal is overwritten.
        Vector3 sum;
        for (const size_t i : members)
            sum += normals[i];
        for (const size_t i : members)
            normals[i] = sum.Normalized();
    }
    return normals;
}

void MeshOutline::AddCombinedSubmesh(Mesh& mesh, const std::vector<Ref<Material>>& materials)
{
    const int count = mesh.SubMeshCount();
    // A single sub-mesh already is the whole mesh. With more sub-meshes than materials, the added
    // materials would begin on sub-meshes that had none, so a combined one at the end would not
    // line up with them.
    if (count == 1 || count > std::ssize(materials))
        return;
    mesh.SetSubMeshCount(count + 1);
    // Sub-mesh indices start at 0, so the old count is the index of the new one. With two
    // sub-meshes and two materials, the mask at index 2 draws this one, and the fill at index 3
    // lies beyond the last and draws it too.
    mesh.SetTriangles(mesh.AllTriangles(), count);
}

void MeshOutline::ApplyMaterialSettings()
{
    // Both materials must exist, so this may run only between Awake and OnDestroy.
    fillMaterial->color = lineColor;
    const auto* settings = std::ranges::find(SettingsByMode, visibility, &ModeSettings::mode);
    // A value with no row in the table still gets its colour, while the depth tests and the width
    // stay as they were.
    if (settings == std::end(SettingsByMode))
        return;
    maskMaterial->state.depthTest = settings->maskDepthTest;
    fillMaterial->state.depthTest = settings->fillDepthTest;
    fillMaterial->SetFloat("outlineWidth", settings->hasWidth ? lineWidth : 0);
}

}  // namespace cw
