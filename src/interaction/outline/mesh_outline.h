#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace cw {

class Material;
class Mesh;
class Renderer;
struct EnumDescription;

enum class OutlineVisibility {
    AlwaysOnTop = 0,
    VisibleOnly = 1,
    OccludedOnly = 2,
    DepthMasked = 3,   ///< An outline, and a filled silhouette wherever the object is hidden.
    OccludedFlat = 4,  ///< Only that silhouette.
};
EnumDescription DescribeEnum(OutlineVisibility);

/// While enabled, draws a coloured line around the renderers that its hierarchy had when it woke. It adds two materials
/// to each: a mask that marks the object's pixels, and a fill that draws the mesh swollen, outside the mask.
///
/// The smoothed normals that the fill needs are written into the shared meshes, once for each mesh in a run.
class MeshOutline final : public Behaviour {
public:
    struct SmoothNormalList {
        std::vector<Vector3> normals;

        static void Describe(Schema<SmoothNormalList>& schema);
    };

    MeshOutline();
    ~MeshOutline() override;
    static void Describe(Schema<MeshOutline>& schema);

    /// Changes take effect in the next Update.
    OutlineVisibility Visibility() const { return visibility; }
    void SetVisibility(OutlineVisibility value);
    Color LineColor() const { return lineColor; }
    void SetLineColor(Color value);
    /// Pixels of a picture 720 high.
    float LineWidth() const { return lineWidth; }
    void SetLineWidth(float value);

    /// Stores the smoothed normals of the hierarchy's meshes in the component, for it and its copies to use.
    void BakeNormals();
    /// Vertices at exactly one position share the mean of their normals, so that hard edges do not split open.
    static std::vector<Vector3> ComputeSmoothNormals(const Mesh& mesh);
    /// Materials beyond a mesh's sub-meshes draw the last one, so a mesh with several gets a last one that is all of
    /// it.
    static void AddCombinedSubmesh(Mesh& mesh, const std::vector<Ref<Material>>& materials);

private:
    OutlineVisibility visibility = OutlineVisibility::AlwaysOnTop;
    Color lineColor = Color::White;
    float lineWidth = 2;
    bool storeBakedNormals = false;
    std::vector<Ref<Mesh>> bakedMeshes;
    std::vector<SmoothNormalList> bakedNormals;

    std::vector<Ref<Renderer>> targetRenderers;
    std::unique_ptr<Material> maskMaterial, fillMaterial;
    bool materialsDirty = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnValidate();

    void PrepareMeshes();
    std::vector<Vector3> SmoothNormalsFor(const Mesh& mesh) const;
    void ApplyMaterialSettings();
};

}  // namespace cw
