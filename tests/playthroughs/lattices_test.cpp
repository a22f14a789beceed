#include "lattice/deformers/lattice_deformer_base.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"

namespace cw {
namespace {

TEST_F(Playthrough, LatticesOpenFromTheMenuAndEveryExhibitMoves)
{
    game.StartWithGraphics(0);
    player.Click("Open demonstrations");
    player.Click("Scenes/Lattices");
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 6);

    const auto deformers = FindObjectsOfType<LatticeDeformerBase>();
    EXPECT_GE(deformers.size(), 17u);
    for (const Ref<LatticeDeformerBase>& deformer : deformers) {
        player.LookAt(deformer->transform->Position());
        const Ref<Renderer> renderer = deformer->GetComponent<Renderer>();
        const auto drawnVertices = [&] {
            const Renderer::Geometry drawn = renderer->GeometryFor({});
            return (drawn.firstStream ? *drawn.firstStream : *drawn.mesh->VertexBuffer(0)).ReadBytes();
        };
        const auto before = drawnVertices();
        game.Step(3);
        EXPECT_TRUE(drawnVertices() != before) << deformer->DebugName();
        Graphics::DrawFrame();
    }

    player.Press(KeyCode::F1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_THAT(game.warnings, testing::IsEmpty());
}

TEST_F(Playthrough, LatticesWorkbenchFitsAndBakes)
{
    game.StartWithGraphics(6);
    game.Step(2);
    ASSERT_TRUE(player.WalkTo({0.5f, 0, -7}));
    const auto press = [&](std::string_view button) {
        player.LookAt(player.WorldPositionOf(button));
        player.Click(button);
    };
    press("Workbench controls/Resize");
    press("Workbench controls/Fit");
    EXPECT_THAT(GameObject::Find("Workbench/Lattice")->transform->LocalScale(),
                IsNear(Vector3{1.1f, 1.2f, 1.1f}, 0.05f));

    const auto cast = GameObject::Find("Casts/Cast")->GetComponent<MeshRenderer>();
    EXPECT_FALSE(cast->mesh);
    press("Workbench controls/Bake");
    ASSERT_TRUE(cast->mesh);
    EXPECT_GT(cast->mesh->GetBounds().Size().x, 1.3f) << "the pillar was swaying";
}

}  // namespace
}  // namespace cw
