/*
 * Renders a camera that sees one flat colour through the retro effects and compares single pixels
 * or counts shades. Because the input is uniform, each difference in the picture comes from the
 * effect. AddClean supplies a neutral starting point, from which a test changes one setting at a
 * time and takes a new screenshot.
 */
#include "core/effects/retro_screen_effect.h"
#include "platform/rendering/material.h"
#include "platform/rendering/screen.h"
#include "platform/scene/register_type.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace cw {
namespace {

// Names a shader that can't be found, so the effect has no material and must let the picture
// through.
class ShaderlessEffect final : public RetroScreenEffectBase {
    std::string_view ShaderName() const override { return "effects/absent"; }
};

/// The camera sees nothing but the colour (153, 102, 204).
class RetroScreen : public GameTest {
protected:
    Ref<GameObject> camera;

    void SetUp() override
    {
        game.StartWithGraphics();
        Screen::SetResolution(64, 64, WindowMode::Windowed);
        camera =
            game.Add("- {name: Camera, components: {Camera: {background: Color, backgroundColor: [0.6, 0.4, 0.8]}}}");
    }

    /// With everything turned down, so that it changes nothing yet.
    template <class Effect>
    Ref<Effect> AddClean()
    {
        return camera->AddComponent<Effect>([](Effect& effect) {
            effect.paramA = 8;
            effect.paramB = 1;
            effect.paramF = effect.paramG = 0;
            effect.toggleA = effect.toggleB = effect.toggleC = false;
        });
    }

    // Counts the distinct red values in the picture: 1 means it is still flat.
    int ShadesOfRed()
    {
        std::set<int> shades;
        for (const Pixel pixel : game.Screenshot().pixels)
            shades.insert(pixel.r);
        return static_cast<int>(shades.size());
    }
};

TEST_F(RetroScreen, EachSettingOfTheLiteEffectShowsInTheNextFrame)
{
    const auto effect = AddClean<RetroScreenEffectLite>();
    EXPECT_THAT(game.Screenshot().At(0, 0), IsColor(153, 102, 204));
    effect->SetToggleC(true);
    // The third row is darkened evenly, to about 0.88 of each channel: 153 becomes 135.
    EXPECT_THAT(game.Screenshot().At(0, 2), IsColor(135, 90, 180));
    effect->SetToggleC(false);
    effect->paramF = 1;
    EXPECT_THAT(game.Screenshot().At(0, 0), IsColor(101, 67, 135));
    effect->paramF = 0;

    effect->paramA = 1;
    // At this setting each channel goes to its nearer end: 0.6 and 0.8 become 255, and 0.4 becomes
    // 0.
    EXPECT_THAT(game.Screenshot().At(9, 9), IsColor(255, 0, 255));
    EXPECT_EQ(ShadesOfRed(), 1);
    effect->SetToggleB(true);
    EXPECT_EQ(ShadesOfRed(), 2);
    effect->paramA = 8;
    effect->paramB = 0.3f;
    EXPECT_GT(ShadesOfRed(), 100);
}

TEST_F(RetroScreen, EffectsChainInOrderAndOneThatIsOffOrHasNoShaderChangesNothing)
{
    const auto full = AddClean<RetroScreenEffect>();
    full->tint = {0.5f, 1, 1};
    // Half of 153 is 76.5, rounded to 77.
    EXPECT_THAT(game.Screenshot().At(9, 9), IsColor(77, 102, 204));
    RegisterType<ShaderlessEffect, RetroScreenEffectBase>("ShaderlessEffect");
    EXPECT_FALSE(camera->AddComponent<ShaderlessEffect>()->material);
    AddClean<RetroScreenEffectLite>()->paramA = 1;
    // The tint comes first: 77 lies below the middle and falls to 0. In the other order red would
    // be 255 halved, not 0.
    EXPECT_THAT(game.Screenshot().At(9, 9), IsColor(0, 0, 255));

    const Ref<Material> material = full->material.get();
    full->SetEnabled(false);
    // Switching the effect off destroys its material, which this separate reference shows, and
    // switching it on again has to make another.
    EXPECT_FALSE(material);
    EXPECT_THAT(game.Screenshot().At(9, 9), IsColor(255, 0, 255));
    full->SetEnabled(true);
    EXPECT_THAT(game.Screenshot().At(9, 9), IsColor(0, 0, 255));
}

}  // namespace
}  // namespace cw
