/*
 * Runs outlines in a live game and checks the pixels they draw, the normals they write into a
 * mesh's UV channel 3, the sub-mesh they append and the materials they add to a renderer. Scenes
 * come from YAML snippets or are built by hand, and a frame is stepped where a change has to reach
 * the screen or a material first.
 */
#include "interaction/outline/mesh_outline.h"
#include "platform/assets/resources.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/primitives.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Outline = GameTest;

TEST_F(Outline, EachModeShowsWhereItShouldOnAHalfHiddenBox)
{
    // The box's front face spans x -1 to 1 and y -0.5 to 0.5 at z 5. Seen from the origin, the
    // wall at z 3 covers the half with positive x: the point (0.5, 0.55, 5) crosses the wall's
    // plane at (0.3, 0.33).
    game.StartWithGraphics();
    const auto outline = game.Add<MeshOutline>(R"(
- name: Box
  mesh: box
  position: [0, 0, 5.5]
  scale: [2, 1, 1]
  material: {shader: unlit, color: [0, 1, 0]}
  components: {MeshOutline: {lineColor: [1, 0, 0], lineWidth: 20}}
- {name: Wall over its right half, mesh: quad, position: [1, 0, 3], scale: 2, material: {shader: unlit}}
- {name: Camera, components: {Camera: {background: Color}}}
)");
    const auto isLine = [](const Bitmap& frame, Vector3 point) {
        return testing::Matches(IsColor(255, 0, 0))(PixelAt(frame, point));
    };
    // The rim where it is seen and where it is hidden, then the body likewise.
    const auto lineIn = [&](OutlineVisibility mode) {
        outline->SetVisibility(mode);
        game.Step();
        const Bitmap frame = game.Screenshot();
        // A point 0.3 above the top edge must stay free of red, which bounds the line's width; the
        // rim points below lie 0.05 above that edge.
        EXPECT_FALSE(isLine(frame, {-0.5f, 0.8f, 5}));
        return std::array{isLine(frame, {-0.5f, 0.55f, 5}), isLine(frame, {0.5f, 0.55f, 5}),
                          isLine(frame, {-0.5f, 0, 5}), isLine(frame, {0.5f, 0, 5})};
    };
    EXPECT_THAT(lineIn(OutlineVisibility::AlwaysOnTop), ElementsAre(true, true, false, false));
    EXPECT_THAT(lineIn(OutlineVisibility::VisibleOnly), ElementsAre(true, false, false, false));
    EXPECT_THAT(lineIn(OutlineVisibility::OccludedOnly), ElementsAre(false, true, false, false));
    EXPECT_THAT(lineIn(OutlineVisibility::DepthMasked), ElementsAre(true, true, false, true));
    EXPECT_THAT(lineIn(OutlineVisibility::OccludedFlat), ElementsAre(false, false, false, true));
    outline->SetEnabled(false);
    EXPECT_THAT(lineIn(OutlineVisibility::DepthMasked), ElementsAre(false, false, false, false));
}

TEST_F(Outline, SmoothsACubesCornersAndIgnoresABakeOfTheWrongSize)
{
    game.Add("- {name: Box, mesh: box, components: {MeshOutline: {storeBakedNormals: true, bakedMeshes: [box], "
             "bakedNormals: [{normals: [[0, 1, 0]]}]}}}");
    const Ref<Mesh> box = Resources::Load<Mesh>("box");
    // Six faces of four vertices. The assertion also guards the indexing in the loop. Averaging
    // the three face normals at a corner gives the direction from the centre to it, hence the
    // normalized position.
    ASSERT_THAT(box->UVs(3), SizeIs(24));
    for (size_t i = 0; i < 24; ++i)
        EXPECT_THAT(box->UVs(3)[i], IsNear(box->Vertices()[i].Normalized(), 1e-6f));

    // Four normals match the quad's four vertices, so this bake is used. Up lies in the quad's
    // plane, so smoothing its own normals could not give it.
    game.Add("- {name: Quad, mesh: quad, components: {MeshOutline: {storeBakedNormals: true, bakedMeshes: [quad], "
             "bakedNormals: [{normals: [&up [0, 1, 0], *up, *up, *up]}]}}}");
    EXPECT_THAT(Resources::Load<Mesh>("quad")->UVs(3), testing::Each(Vector3::Up));
}

TEST_F(Outline, CombinesTheSubMeshesOfEachMeshOnceEvenWhereAnotherMeshLayBefore)
{
    game.Start();
    const auto outlined = [](Mesh& mesh, size_t materialCount) {
        const auto object = GameObject::Create("Outlined");
        const auto renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterials(std::vector(materialCount, Resources::Load<Material>("red")));
        object->AddComponent<MeshOutline>();
    };
    // With three materials on two sub-meshes a third sub-mesh of all six indices is appended, and
    // outlining the mesh a second time adds no fourth. With one material the two stay as they are.
    // The repeated 3 gives a fresh quad, which may reuse the earlier one's address, the same
    // treatment.
    for (const size_t materialCount : {3, 3, 1}) {
        const auto mesh = Primitives::Quad();
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2}, 0);
        mesh->SetTriangles({0, 2, 3}, 1);
        outlined(*mesh, materialCount);
        outlined(*mesh, materialCount);
        ASSERT_EQ(mesh->SubMeshCount(), materialCount == 1 ? 2 : 3);
        EXPECT_THAT(mesh->Triangles(mesh->SubMeshCount() - 1), SizeIs(materialCount == 1 ? 3 : 6));
    }
}

TEST_F(Outline, ComesOffARendererThatWasTintedOrCopiedMeanwhile)
{
    const auto outline =
        game.Add<MeshOutline>("- {name: Box, mesh: box, material: red, components: {MeshOutline: {}}}");
    const auto renderer = outline->GetComponent<Renderer>();
    const Ref<Material> fill = renderer->OwnMaterials().back();
    // The copy has the red material and two for the outline, not a second pair on top of the pair
    // it was copied with.
    EXPECT_THAT(Instantiate(outline->gameObject)->GetComponent<Renderer>()->SharedMaterials(), SizeIs(3));

    outline->SetLineWidth(7);
    EXPECT_EQ(fill->GetFloat("outlineWidth"), 2);
    game.Step();
    EXPECT_EQ(fill->GetFloat("outlineWidth"), 7);

    // Removal has to recognise the outline's materials even after OwnMaterials replaced them with
    // the renderer's own instances, and it destroys those too.
    DestroyImmediate(outline);
    EXPECT_THAT(renderer->SharedMaterials(), SizeIs(1));
    EXPECT_FALSE(fill);
}

}  // namespace
}  // namespace cw
