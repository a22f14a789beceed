/*
 * Checks mesh data, renderer materials and visibility, and camera mathematics. The three suite
 * names are aliases of one fixture, so they group the tests without adding any setup. Meshes are
 * read back both through their accessors and as raw buffer bytes, while the camera tests compare
 * projections with hand-worked points.
 */
#include "platform/assets/resources.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/primitives.h"
#include "support/game_test.h"

#include <cstring>

namespace cw {
namespace {

using Meshes = GameTest;
using Renderers = GameTest;
using Cameras = GameTest;

TEST_F(Meshes, BuiltInShapesHaveTheirSizeAndFaceOutwardsAtEveryDetail)
{
    game.Start();
    const std::pair<const char*, Vector3> shapes[] = {
        {"box", {1, 1, 1}},     {"rounded_box", {1, 1, 1}}, {"sphere", {1, 1, 1}},
        {"capsule", {1, 2, 1}}, {"cylinder", {1, 1, 1}},    {"cone", {1, 1, 1}},
        {"wedge", {1, 1, 1}},   {"torus", {1, 0.2f, 1}},    {"quad", {1, 1, 0}}};
    for (const auto& [name, size] : shapes) {
        SCOPED_TRACE(name);
        const Ref<Mesh> shape = Resources::Load<Mesh>(name);
        EXPECT_THAT(shape->GetBounds().Size(), IsNear(size, 1e-4f));
        // Follows the chain of coarser versions until it ends, so simplified meshes are held to
        // the same rule.
        for (const Mesh* mesh = shape.Get(); mesh; mesh = mesh->Coarser()) {
            const std::vector<int>& indices = mesh->Triangles(0);
            const auto corner = [&](size_t i) { return mesh->Vertices()[indices[i]]; };
            for (size_t i = 0; i < indices.size(); i += 3) {
                const Vector3 facing = Vector3::Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
                // The normal of the first corner has to agree with the winding. The strict
                // comparison also rejects triangles without area, whose cross product is zero.
                ASSERT_GT(Vector3::Dot(facing, mesh->Normals()[indices[i]]), 0);
            }
        }
    }
    EXPECT_THAT(Resources::Load<Mesh>("quad")->Normals()[0], IsNear(Vector3::Back, 1e-6f));
}

TEST_F(Meshes, PackTheirAttributesIntoTwoStreamsAndRefuseDataThatDoesNotFit)
{
    game.Start();
    const auto mesh = Primitives::Quad();
    mesh->SetColors(std::vector(4, Color::Red));
    // Fills a later texture coordinate set and leaves set 1 empty, so the offsets show that unused
    // attributes take no space and report -1.
    mesh->SetUVs(3, std::vector(4, Vector3{7, 8, 9}));
    EXPECT_EQ(mesh->VertexStride(0), 40);
    EXPECT_EQ(mesh->VertexStride(1), 36);
    EXPECT_EQ(mesh->AttributeOffset(Mesh::TexCoord(3)), 24);
    EXPECT_EQ(mesh->AttributeOffset(Mesh::TexCoord(1)), -1);

    std::array<float, 9> third;
    // The second stream has 36 bytes per vertex, so the third vertex starts at 2 * 36 = 72. Its
    // nine floats are four of colour, two of the first texture coordinates and the three set
    // above.
    std::memcpy(third.data(), &mesh->VertexBuffer(1)->ReadBytes()[72], sizeof third);
    EXPECT_THAT(third, testing::ElementsAre(1, 0, 0, 1, 1, 1, 7, 8, 9));

    // Each call breaks one limit: four vertices allow indices up to 3, the normals must match the
    // vertex count, and 41 floats are 164 bytes for a buffer of 4 * 40 = 160.
    EXPECT_ANY_THROW(mesh->SetTriangles({0, 1, 4}));
    EXPECT_ANY_THROW(mesh->SetNormals({Vector3::Up}));
    EXPECT_ANY_THROW(mesh->VertexBuffer(0)->SetData(std::vector<float>(41)));
    // With one vertex left, the old triangles would point past the end, so they must be dropped.
    mesh->SetVertices({Vector3::Zero});
    EXPECT_THAT(mesh->Triangles(0), testing::IsEmpty());
}

TEST_F(Renderers, OwnMaterialsAreCopiedOnceAndOutliveTheObjectTheyWereCopiedFrom)
{
    const auto renderer = game.Add<MeshRenderer>("- {name: Crate, mesh: box, material: wood}");
    const Ref<Material> own = renderer->OwnMaterial();
    own->color = Color::Red;
    EXPECT_EQ(renderer->OwnMaterials().front(), own);
    EXPECT_NE(Resources::Load<Material>("wood")->color, Color::Red);

    const auto copy = Instantiate(renderer->gameObject)->GetComponent<MeshRenderer>();
    // Destroy takes effect later, hence the steps. The original's material goes with it, so the
    // clone must have a copy of its own to stay red.
    Destroy(renderer->gameObject);
    game.Step(2);
    EXPECT_FALSE(own);
    EXPECT_EQ(copy->SharedMaterial()->color, Color::Red);
}

TEST_F(Renderers, AreVisibleOnlyInsideTheViewOfACameraThatDrawsTheirLayer)
{
    const auto camera = game.Add<Camera>("- {name: Camera, components: {Camera: {}}}");
    const auto renderer = game.Add<MeshRenderer>("- {name: Crate, mesh: box, position: [0, 0, 5]}");
    EXPECT_TRUE(renderer->IsVisible());
    camera->transform->SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(renderer->IsVisible());
    // The box's centre is 48 degrees off the view axis, but its nearest corner is only about 42
    // degrees off. Testing the centre alone would hide it.
    camera->transform->SetEulerAngles({0, 48, 0});
    EXPECT_TRUE(renderer->IsVisible()) << "a corner still shows";
    camera->cullingMask = LayerMask::Nothing;
    EXPECT_FALSE(renderer->IsVisible());
}

TEST_F(Cameras, MapBetweenScreenAndWorld)
{
    const auto camera = game.Add<Camera>(
        "- {name: Camera, position: [1, 2, 3], rotation: [0, 90, 0], components: {Camera: {fieldOfView: 90}}}");
    // The camera looks along x, so the point is 4 ahead, 2 up and 2 to the right. At 90 degrees
    // the view's half height at that depth is 4, so both offsets are half of 360 pixels: 640 + 180
    // = 820 and 360 + 180 = 540. The third value is the depth.
    EXPECT_THAT(camera->WorldToScreenPoint({5, 4, 1}), IsNear(Vector3{820, 540, 4}, 0.01f));
    EXPECT_LT(camera->WorldToViewportPoint({-5, 2, 3}).z, 0);
    EXPECT_THAT(camera->ScreenPointToRay({820, 540}).direction, IsNear(Vector3{4, 2, -2}.Normalized(), 1e-5f));
    // The ray starts on the near plane, 0.05 ahead of the camera, and not at the camera itself.
    EXPECT_THAT(camera->ViewportPointToRay({0.5f, 0.5f}).origin, IsNear(Vector3{1.05f, 2, 3}, 1e-5f));
}

TEST_F(Cameras, TheMainOneIsTheDeepestWithABackgroundOfItsOwn)
{
    const auto first = game.Add<Camera>("- {name: Eyes, components: {Camera: {}}}");
    const auto flyer = game.Add<Camera>("- {name: Flyer, components: {Camera: {depth: 1}}}");
    const auto hands = game.Add<Camera>("- {name: Hands, components: {Camera: {depth: 2, background: Previous}}}");
    // The first camera is left out because the flyer, drawn later with its own background, would
    // cover it. The hands are deeper still but keep the previous picture, so they cannot be the
    // main camera.
    EXPECT_THAT(Camera::DrawOrder(), testing::ElementsAre(flyer, hands));
    flyer->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
}  // namespace cw
