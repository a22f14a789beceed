/*
 * Builds the gallery's meshes in code and registers their builders by name. All start from a
 * primitive with enough divisions to bend smoothly, then replace or add vertex data: colours and
 * UVs for masks, two sub-meshes for partial influence, or bone weights and bind poses for
 * skinning.
 */
#include "lattice/showcase/showcase_meshes.h"

#include "platform/assets/asset_library.h"
#include "platform/rendering/primitives.h"

namespace cw {
namespace {

constexpr Vector3Int PillarCells{4, 48, 4};

std::unique_ptr<Mesh> Pillar()
{
    constexpr Color foot{0, 0.62f, 0.85f}, top{1, 0.3f, 0.3f};
    std::unique_ptr<Mesh> mesh = Primitives::Box(PillarCells);
    // Taken from the position alone, so that faces agree along their edges and a mask cannot tear them apart.
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    for (const Vector3 vertex : mesh->Vertices()) {
        // The box is centred on its origin, so adding 0.5 maps -0.5..0.5 to 0..1. The colour below
        // reuses this v as its blend.
        uvs.push_back({vertex.x + 0.5f, vertex.y + 0.5f});
        colors.push_back(Color::Lerp(foot, top, uvs.back().y));
    }
    mesh->SetColors(std::move(colors));
    mesh->SetUVs(0, uvs);
    return mesh;
}

std::unique_ptr<Mesh> Twins()
{
    constexpr float width = 0.42f;
    const std::unique_ptr<Mesh> pillar = Primitives::Box(PillarCells);
    std::vector<Vector3> vertices, normals;
    for (const float side : {-1.0f, 1.0f}) {
        // Each pillar is 0.42 wide and shifted by 0.29, so the two span -0.5 to -0.08 and 0.08 to
        // 0.5 and together still fill a unit box. The normals can be copied as they are, since
        // squeezing a box along x does not tilt its faces.
        for (const Vector3 vertex : pillar->Vertices())
            vertices.push_back({vertex.x * width + side * (1 - width) / 2, vertex.y, vertex.z});
        normals.insert(normals.end(), pillar->Normals().begin(), pillar->Normals().end());
    }
    std::vector<int> second = pillar->Triangles(0);
    // The second pillar's vertices follow the first's in the shared list, so its indices move up
    // by one pillar's vertex count.
    for (int& index : second)
        index += pillar->VertexCount();

    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    // Both sub-meshes are declared before their triangles are assigned.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(pillar->Triangles(0), 0);
    mesh->SetTriangles(std::move(second), 1);
    mesh->RecalculateTangents();
    return mesh;
}

constexpr int WormBones = 3;
constexpr float WormBoneLength = 0.7f;

/// Each bone has its own middle to itself, and shares the rest with its neighbours.
BoneWeight WormWeightAt(float height)
{
    // Whole numbers fall on the middles of the bones: 0.35 m gives 0, 1.05 m gives 1. At 0.7 m,
    // where two bones meet, place is 0.5 and each gets half.
    const float place = Mathf::Clamp(height / WormBoneLength - 0.5f, 0, WormBones - 1);
    // At the top, place is 2; without this limit lower + 1 would name a fourth bone. Instead the
    // pair is 1 and 2, with the whole weight on 2.
    const int lower = std::min(Mathf::FloorToInt(place), WormBones - 2);
    const float share = Mathf::SmoothStep(0, 1, place - static_cast<float>(lower));
    return {{lower, lower + 1}, {1 - share, share}};
}

std::unique_ptr<Mesh> Worm()
{
    constexpr Vector3 size{0.75f, 2, 0.75f};
    constexpr Color light{0.99f, 0.85f, 0.3f}, dark{0.3f, 0.76f, 0.42f};
    constexpr float stripesPerMetre = 2.4f;

    std::unique_ptr<Mesh> mesh = Primitives::Sphere(64);
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
    for (const Vector3 point : mesh->Vertices()) {
        // Lifted by half before scaling, so that the foot lands on the origin and the height runs
        // from 0 to 2. Stripes and weights below use this finished height.
        vertices.push_back(Vector3::Scale(point + Vector3::Up / 2, size));
        // A sphere's normal points along its position, and under uneven scaling normals are
        // divided by the size; multiplying would tilt them the wrong way.
        normals.push_back(Vector3{point.x / size.x, point.y / size.y, point.z / size.z}.Normalized());
        colors.push_back(
            Color::Lerp(light, dark, 0.5f + std::sin(vertices.back().y * stripesPerMetre * 2 * Mathf::Pi)));
        weights.push_back(WormWeightAt(vertices.back().y));
    }
    std::vector<Matrix4x4> bindPoses;
    bindPoses.reserve(WormBones);
    // A bind pose undoes its bone's rest placement: bone 2 rests at 1.4 m, so its matrix moves
    // down by 1.4.
    for (int bone = 0; bone < WormBones; ++bone)
        bindPoses.push_back(
            Matrix4x4::TRS(Vector3::Down * (WormBoneLength * static_cast<float>(bone)), {}, Vector3::One));

    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    // Tangents depend on the vertices and normals, so both are replaced first.
    mesh->RecalculateTangents();
    mesh->SetColors(std::move(colors));
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindPoses(std::move(bindPoses));
    return mesh;
}

}  // namespace

void AddLatticeShowcaseMeshes(AssetLibrary& library)
{
    // Hands over the functions rather than finished meshes; when one is built is up to the
    // library.
    library.AddBuiltIn(typeid(Mesh), "lattice_pillar", Pillar);
    library.AddBuiltIn(typeid(Mesh), "lattice_twins", Twins);
    library.AddBuiltIn(typeid(Mesh), "lattice_worm", Worm);
}

}  // namespace cw
