/*
 * Draws small scenes and overlays, then compares pixels and frame statistics with values worked
 * out by hand. The fixture is itself the overlay source: it hands the renderer a pointer to its
 * one overlay, so quads added before a screenshot appear in it. Most samples name a world point on
 * a surface, and the others give pixel coordinates directly. A blue result usually means that
 * nothing was drawn over the background.
 */
#include "platform/assets/resources.h"
#include "platform/rendering/environment.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/overlay.h"
#include "platform/rendering/screen.h"
#include "platform/rendering/texture.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace cw {
namespace {

/// A camera at the origin looks along z into blue.
class Drawing : public GameTest, public OverlaySource {
protected:
    Overlay overlay;

    void SetUp() override
    {
        // The content has to exist before the start, and a later test uses this shader to provoke
        // a compile error.
        game.AddContent("shaders/broken.glsl", "void main() { nonsense }");
        game.StartWithGraphics();
        Screen::SetResolution(320, 180, WindowMode::Windowed);
        game.Add("- {name: Camera, components: {Camera: {background: Color, backgroundColor: [0, 0, 1]}}}");
        Graphics::AddOverlaySource(*this);
    }

    void CollectOverlays(std::vector<const Overlay*>& overlays) override { overlays.push_back(&overlay); }

    // Appends one quad as a batch of its own. The style serves as a template for all four corners,
    // with texture coordinates, position and offset from the centre filled in here; the caller
    // gives the half size and radius for rounded corners.
    void AddOverlayQuad(Rect rect, OverlayVertex style, OverlayBatch batch = {})
    {
        // Indices count from the start of the shared vertex list, so a second quad uses 4, 5, 6,
        // 4, 6, 7.
        const auto first = static_cast<uint32_t>(overlay.vertices.size());
        for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            style.uv = corner;
            style.position = rect.Min() + Vector2::Scale(rect.Size(), corner);
            style.shapePoint = style.position - rect.Center();
            overlay.vertices.push_back(style);
        }
        // Must be read before the new indices are appended, or the batch would start past its own
        // quad.
        batch.firstIndex = static_cast<int>(overlay.indices.size());
        batch.indexCount = 6;
        overlay.indices.insert(overlay.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        overlay.batches.push_back(batch);
    }
};

TEST_F(Drawing, NearThingsHideFarOnesAndGlassBlendsFarToNear)
{
    game.Add(R"(
- {name: Near glass, mesh: quad, position: [0, 0, 2], material: {shader: unlit, color: [0, 1, 0, 0.5]}}
- {name: Far glass, mesh: quad, position: [0, 0, 3], material: {shader: unlit, color: [1, 0, 0, 0.5]}}
- {name: Mirrored, mesh: quad, position: [2, 1, 4], scale: [-1, 1, 1], material: {shader: unlit, color: [1, 1, 0]}}
- {name: Behind, mesh: box, position: [3, 1.5, 6], scale: 2, material: {shader: unlit, color: [1, 0, 1]}}
- {name: Back to us, mesh: quad, position: [-2, 0, 4], rotation: [0, 180, 0], material: {shader: unlit}}
- {name: Hidden, mesh: box, position: [-2, 1.5, 4], active: false}
- name: Beam
  components: {LineRenderer: {material: line, positions: [[-2, -1.5, 4], [2, -1.5, 4]], startWidth: 0.3, endWidth: 0.3, endColor: [0, 0, 0]}}
)");
    const Bitmap frame = game.Screenshot();
    // Red over blue gives (128, 0, 128), and green over that gives (64, 128, 64). The near glass
    // comes first in the content, so drawing in that order would give (128, 64, 64) instead.
    EXPECT_THAT(PixelAt(frame, {0, 0, 2}), IsColor(64, 128, 64));
    // A negative scale reverses the winding, and the quad must still count as facing the camera.
    // The magenta box lies behind this point and comes later in the content, so depth has to
    // decide.
    EXPECT_THAT(PixelAt(frame, {2, 1, 4}), IsColor(255, 255, 0));
    EXPECT_THAT(PixelAt(frame, {3.8f, 1.5f, 5}), IsColor(255, 0, 255));
    // The quad is turned away, so its back is not drawn.
    EXPECT_THAT(PixelAt(frame, {-2, 0, 4}), IsColor(0, 0, 255));
    EXPECT_THAT(PixelAt(frame, {-2, 1.5f, 4}), IsColor(0, 0, 255));
    // Halfway along, the beam has faded from white to half of the way to black.
    EXPECT_THAT(PixelAt(frame, {0, -1.5f, 4}), IsColor(127, 127, 127));
}

TEST_F(Drawing, TheSunCastsShadowsAndAtNightOnlyLampsAndGlowShine)
{
    Camera::Main()->background = CameraBackground::Sky;
    game.Add(R"(
- {name: Floor, mesh: box, position: [0, -2.5, 6], scale: [20, 1, 12], material: {color: [0.8, 0.8, 0.8], gloss: 0}}
- {name: Roof, mesh: box, position: [2, 12, 6], scale: 2}
- {name: Eye, mesh: quad, position: [0, 1, 4], material: {color: [0, 0, 0], emissionColor: [1, 0.5, 0], gloss: 0}}
)");
    // The sun points straight down, so the roof at y = 12 shades the floor directly below it.
    const auto sun = game.Add("- {name: Sun, rotation: [90, 0, 0], components: {Light: {type: Directional}}}");
    constexpr Vector3 underRoof{2, -2, 6}, inTheOpen{-2, -2, 6}, sky{-4, 4, 10}, eye{0, 1, 4};
    const Bitmap day = game.Screenshot();
    // The floor's colour of 0.8 is 204 of 255.
    EXPECT_NEAR(PixelAt(day, inTheOpen).g, 204, 10) << "a face in full sun shows its own colour";
    EXPECT_NEAR(PixelAt(day, underRoof).g, 147, 5) << "the roof is out of view, and still casts";
    EXPECT_GT(PixelAt(day, sky).b, 220);

    sun->SetActive(false);
    Atmosphere& air = Environment::Current();
    // With all three ambient colours black, the lamp and the glowing quad can be told apart from
    // the surrounding light.
    air.ambientSky = air.ambientEquator = air.ambientGround = Color::Black;
    game.Add("- {name: Lamp, position: [-2, -1, 6], components: {Light: {range: 3, color: [1, 0, 0]}}}");
    const Bitmap night = game.Screenshot();
    EXPECT_GT(PixelAt(night, inTheOpen).r, 170);
    // The lamp is 4.1 away from this point, beyond its range of 3, so no red may reach it.
    EXPECT_THAT(PixelAt(night, underRoof), IsColor(41, 47, 73));
    // The quad's own colour is black, so its emission of (1, 0.5, 0) is all that shows.
    EXPECT_THAT(PixelAt(night, eye), IsColor(255, 128, 0));
    EXPECT_LT(PixelAt(night, sky).b, 70);

    GameObject::Find("Eye")->GetComponent<Renderer>()->SharedMaterial()->DisableKeyword(Material::EmissionKeyword);
    EXPECT_THAT(PixelAt(game.Screenshot(), eye), IsColor(0, 0, 0));
}

TEST_F(Drawing, AThousandTintedCopiesTakeNoMoreDrawCallsThanTen)
{
    game.Add("- {name: Sun, rotation: [50, 30, 0], components: {Light: {type: Directional}}}");
    const auto drawCallsAfterAdding = [&](int copies) {
        for (int i = 0; i < copies; ++i) {
            const Vector3 place{static_cast<float>(i % 10) * 0.01f, static_cast<float>(i / 10) * 0.001f, 8};
            const auto copy = Instantiate(Resources::LoadPrefab("models/critter_body"), place, {});
            // Gives each column its own tint, so the copies have to share draw calls although
            // their colours differ.
            copy->GetComponentInChildren<Renderer>()->propertyBlock.SetColor(Material::ColorId, {place.x, 0, 0});
        }
        Graphics::DrawFrame();
        return Graphics::Stats().drawCalls;
    };
    const int forTen = drawCallsAfterAdding(10);
    // Read before more copies are added, because the next frame replaces the statistics.
    const int trianglesOfTen = Graphics::Stats().triangles;
    // The 990 new copies join the first 10, making 1000. The exact factor of 100 in triangles also
    // needs them all to be drawn at the same level of detail.
    EXPECT_LE(drawCallsAfterAdding(990), forTen);
    EXPECT_EQ(Graphics::Stats().triangles, trianglesOfTen * 100);

    // The camera still looks along z, so all copies are now behind it and must be culled.
    Camera::Main()->transform->SetPosition({0, 0, 200});
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::Stats().triangles, 0);
}

TEST_F(Drawing, APropertyBlockTintsOneRendererOfASharedMaterial)
{
    const auto left = game.Add<Renderer>(R"(
- {name: Left, mesh: quad, position: [-1, 0, 4], material: &white {shader: unlit}}
- {name: Right, mesh: quad, position: [1, 0, 4], material: *white}
)");
    // Both quads use one material through the content's alias. The right one staying white shows
    // that the tint went to the renderer and not to the material.
    left->propertyBlock.SetColor(Material::ColorId, Color::Red);
    const Bitmap frame = game.Screenshot();
    EXPECT_THAT(PixelAt(frame, {-1, 0, 4}), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(frame, {1, 0, 4}), IsColor(255, 255, 255));
}

// The second camera keeps the picture of the first but not its depth, so the tool at z = 3 shows
// through the wall at z = 1. The mask on the main camera leaves the tool to the second one.
TEST_F(Drawing, ASecondCameraDrawsItsLayerThroughWalls)
{
    Camera::Main()->cullingMask = LayerMask::Of(Layers::Default);
    game.Add(R"(
- {name: Wall, mesh: quad, position: [0, 0, 1], scale: 9, material: {shader: unlit}}
- {name: Tool, mesh: quad, position: [0, 0, 3], layer: ViewModel, material: {shader: unlit, color: [1, 0, 0]}}
- {name: Hands, components: {Camera: {depth: 1, background: Previous, cullingMask: ViewModel}}}
)");
    const Bitmap frame = game.Screenshot();
    EXPECT_THAT(frame.At(160, 90), IsColor(255, 0, 0));
    EXPECT_THAT(frame.At(10, 10), IsColor(255, 255, 255));
}

TEST_F(Drawing, ScreenOverlaysAreRoundedClippedAndFollowTheirTexture)
{
    Texture texture(2, 2);
    AddOverlayQuad({10, 10, 60, 60}, {.color = Color::Red, .halfSize = {30, 30}, .radius = 20});
    AddOverlayQuad({100, 10, 60, 60}, {.color = Color::Green}, {.clip = Rect{100, 10, 30, 60}});
    AddOverlayQuad({200, 10, 60, 60}, {}, {.texture = texture});
    // The new texture has not been filled and shows the background. Drawing it once here means the
    // later change has to reach a texture already in use.
    EXPECT_THAT(game.Screenshot().At(202, 68), IsColor(0, 0, 255));

    texture.SetPixels(0, 1, 1, 1, std::array{Pixel{255, 255, 0, 255}});
    const Bitmap frame = game.Screenshot();
    EXPECT_THAT(frame.At(40, 12), IsColor(255, 0, 0));
    // The corner's arc is centred at (30, 30) with a radius of 20, and this pixel is about 25
    // away, so it is cut off.
    EXPECT_THAT(frame.At(12, 12), IsColor(0, 0, 255));
    // The clip covers x from 100 up to 130, so 129 is the last column drawn.
    EXPECT_THAT(frame.At(129, 40), IsColor(0, 255, 0));
    EXPECT_THAT(frame.At(130, 40), IsColor(0, 0, 255));
    // Only the texel at (0, 1) was set. It shows at the larger y, so texture rows and screen rows
    // run the same way.
    EXPECT_THAT(frame.At(202, 68), IsColor(255, 255, 0));
    EXPECT_THAT(frame.At(202, 12), IsColor(0, 0, 255));
}

TEST_F(Drawing, AWorldOverlayShowsOnItsBoardAndHidesBehindWhatIsInFront)
{
    game.Add(R"(
- {name: Board, mesh: quad, position: [0, 0, 5], scale: 4, material: {shader: unlit}}
- {name: Post, mesh: quad, position: [0.6, 0, 3], scale: 0.4, material: {shader: unlit, color: [0, 1, 0]}}
)");
    overlay.space = Overlay::Space::World;
    // At 0.01 per unit, the 300 by 100 quad covers 3 by 1 in the plane of the board, and it must
    // win over the board at equal depth.
    overlay.localToWorld = Matrix4x4::TRS({0, 0, 5}, {}, Vector3::One * 0.01f);
    AddOverlayQuad({-150, -50, 300, 100}, {.color = Color::Red});
    const Bitmap frame = game.Screenshot();
    EXPECT_THAT(PixelAt(frame, {-1, 0, 5}), IsColor(255, 0, 0));
    // The line of sight to this point crosses z = 3 at x = 0.6, the middle of the post.
    EXPECT_THAT(PixelAt(frame, {1, 0, 5}), IsColor(0, 255, 0));
}

TEST_F(Drawing, FramesFollowTheWindowSizeAndABrokenShaderIsReportedOnce)
{
    game.Add("- {name: Odd, mesh: box, position: [0, 0, 4], material: {shader: broken}}");
    Graphics::DrawFrame();
    const int textures = Graphics::Stats().liveTextures;
    Screen::SetResolution(200, 100, WindowMode::Windowed);
    const Bitmap frame = game.Screenshot();
    EXPECT_EQ((Vector2Int{frame.width, frame.height}), (Vector2Int{200, 100}));
    // Resizing must release the textures of the old size, not just add new ones.
    EXPECT_EQ(Graphics::Stats().liveTextures, textures);
    EXPECT_THAT(frame.At(100, 50), IsColor(0, 0, 255));
    // Two frames have used the broken shader by now, but the list must hold a single error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken does not compile")));
    EXPECT_TRUE(frame.SavePng(game.options.dataFolder / "frame.png"));
    EXPECT_FALSE(frame.SavePng(game.options.dataFolder / "absent" / "frame.png"));
}

}  // namespace
}  // namespace cw
