/*
 * Renders real frames and inspects single pixels or counts pixels of one colour. Every test starts
 * with graphics and a camera that clears to a plain colour, adds its nodes and takes screenshots,
 * which reflect changes made to fields since the last one.
 */
#include "platform/rendering/screen.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace cw {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};

class UiPainting : public GameTest {
protected:
    void SetUp() override
    {
        game.StartWithGraphics();
        game.Add("- {components: {Camera: {background: Color}}}");
    }

    // Counts exact matches only, so blended pixels along an edge belong to no colour.
    static int Count(const Bitmap& picture, Pixel pixel)
    {
        return static_cast<int>(std::ranges::count(picture.pixels, pixel));
    }
};

TEST_F(UiPainting, RoundsFillsAndClipsImages)
{
    game.Add(R"(
- canvas: {}
  children:
    - {rect: {anchor: BottomLeft, size: [200, 100]}, image: {radius: 40, type: Filled, fillAmount: 0.25}}
    - rect: {size: [100, 100]}
      components: {ScrollView: {}}
      children: [{rect: {anchor: Top, size: [50, 300]}, image: {color: "#ff0000"}}]
)");
    const Bitmap picture = game.Screenshot();
    // The point 3, 3 lies about 52 pixels from the corner's centre at 40, 40, outside the radius
    // of 40. A quarter of 200 fills up to x = 50, so 48 is painted and 52 is not.
    EXPECT_EQ(picture.At(3, 3), Black);
    EXPECT_EQ(picture.At(48, 3), White);
    EXPECT_EQ(picture.At(52, 50), Black);
    // The view spans y from 310 to 410. Its child reaches down to 110 but is cut off at 310.
    EXPECT_EQ(picture.At(640, 315), Red);
    EXPECT_EQ(picture.At(640, 305), Black);
}

TEST_F(UiPainting, TextFollowsItsFieldsAndStaysSharpInALargerWindow)
{
    const auto label = game.Add<Text>("- {canvas: {}, text: H, font: {fontSize: 100}}");
    const int oneLetter = Count(game.Screenshot(), White);
    ASSERT_GT(oneLetter, 1000);

    label->text = "HH";
    EXPECT_NEAR(Count(game.Screenshot(), White), 2 * oneLetter, oneLetter / 5);

    // Four times the ink, but only twice the half-covered pixels along its edge.
    const auto soft = [](const Bitmap& picture) {
        return std::ssize(picture.pixels) - Count(picture, White) - Count(picture, Black);
    };
    const auto softBefore = soft(game.Screenshot());
    Screen::SetResolution(2560, 1440, WindowMode::Windowed);
    const Bitmap large = game.Screenshot();
    // Two letters at twice the scale have 2 * 4 = 8 times the ink of one, and a little more
    // because edges take a smaller share.
    EXPECT_GT(Count(large, White), 8 * oneLetter);
    EXPECT_LT(soft(large), softBefore * 3);
}

TEST_F(UiPainting, AWorldCanvasIsHiddenByNearerThingsAndFromBehind)
{
    const Ref<GameObject> sign = game.Add(R"(
- {position: [0, 0, 3], canvas: {space: World}, image: {color: "#ff0000"}}
- {position: [-0.5, 0, 2], mesh: box, material: white, scale: 0.3}
)");
    const Bitmap picture = game.Screenshot();
    // Both points are 150 pixels from the middle of the sign. The box, nearer and to the left,
    // covers only the second.
    EXPECT_EQ(picture.At(790, 360), Red);
    EXPECT_NE(picture.At(490, 360), Red);

    sign->transform->Rotate({0, 180, 0});
    EXPECT_EQ(Count(game.Screenshot(), Red), 0);
}

}  // namespace
}  // namespace cw
