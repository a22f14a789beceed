/*
 * Checks where UI nodes end up in pixels, how text is broken and shrunk to fit a box, and how
 * UTF-8 is decoded and encoded. The layout tests build a hierarchy from YAML, look nodes up by
 * name and map their rectangles to the surface. Text and UTF-8 are tested as plain functions,
 * without a game.
 */
#include "platform/rendering/screen.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui_node.h"
#include "support/game_test.h"

namespace cw {
namespace {

class UiLayout : public GameTest {
protected:
    /// Left, bottom, width and height in pixels.
    static std::array<int, 4> OnScreen(std::string_view name)
    {
        const std::optional<UiNode> node = UiNode::Of(*GameObject::Find(name));
        const Rect rect = node->toSurface.Map(node->rect);
        return {Mathf::RoundToInt(rect.x), Mathf::RoundToInt(rect.y), Mathf::RoundToInt(rect.width),
                Mathf::RoundToInt(rect.height)};
    }
};

TEST_F(UiLayout, AnchorsStretchesAndScalesWithTheWindow)
{
    game.Add(R"(
- canvas: {}
  children:
    - {name: Corner, rect: {anchor: TopRight, at: [-10, -20], size: [100, 50]}}
    - name: Band
      rect: {anchor: Bottom, size: [-80, 60]}
      children: [{name: Filler}, {name: Grown, scale: 2, rect: {anchor: Left, size: [20, 10]}}]
)");
    // In a window of 1280 by 720, the right edge is 1280 - 10 and the top 720 - 20, which puts the
    // corner at 1170, 650.
    EXPECT_EQ(OnScreen("Corner"), (std::array{1170, 650, 100, 50}));
    // A negative size is taken off the parent's, so -80 gives 1280 - 80 = 1200. Filler has no rect
    // and fills its parent.
    EXPECT_EQ(OnScreen("Filler"), (std::array{40, 0, 1200, 60}));
    // Scaling works about the centre: 20 by 10 at x 40 to 60 becomes 40 by 20 at x 30 to 70.
    EXPECT_EQ(OnScreen("Grown"), (std::array{30, 20, 40, 20}));

    // Twice the reference height, and wider still: the height decides the scale.
    Screen::SetResolution(3000, 1440, WindowMode::Windowed);
    // The scale is 1440 / 720 = 2, which makes the surface 1500 units wide: (1500 - 10 - 100) * 2
    // = 2780.
    EXPECT_EQ(OnScreen("Corner"), (std::array{2780, 1300, 200, 100}));
    EXPECT_EQ(OnScreen("Filler"), (std::array{80, 0, 2840, 120}));
}

TEST_F(UiLayout, ListsAndGridsPlaceOnlyTheirActiveChildren)
{
    game.Add(R"(
- canvas: {}
  children:
    - rect: {anchor: BottomLeft, size: [100, 200]}
      list: {spacing: 10, padding: [5, 20]}
      children:
        - {name: Head, rect: {size: [0, 30]}}
        - {active: false, rect: {size: [0, 30]}}
        - {name: Stretching}
        - {name: Foot, rect: {anchor: Right, size: [40, 50]}}
    - rect: {anchor: BottomLeft, size: [110, 200]}
      grid: {cellSize: [50, 40], spacing: 10}
      children: [{name: A}, {name: B}, {name: C}]
)");
    EXPECT_EQ(OnScreen("Head"), (std::array{5, 150, 90, 30}));
    // Stretching gets what is left: 200 - 2 * 20 padding - 30 - 50 - 2 * 10 spacing = 60. The
    // inactive child takes neither height nor spacing.
    EXPECT_EQ(OnScreen("Stretching"), (std::array{5, 80, 90, 60}));
    EXPECT_EQ(OnScreen("Foot"), (std::array{55, 20, 40, 50}));
    EXPECT_EQ(OnScreen("B"), (std::array{60, 160, 50, 40}));
    // Two cells and a gap fill the width of 110 exactly, so C starts the second row at 200 - 40 -
    // 10 - 40 = 110.
    EXPECT_EQ(OnScreen("C"), (std::array{0, 110, 50, 40}));
}

TEST(TextLayout, BreaksAtSpacesAndShrinksOnlyWhenItMust)
{
    const auto fit = [](std::string_view text, Vector2 box) {
        return TextLayout::Fit(text, Typeface::Get(true), 20, box, true);
    };
    const float wordWidth = fit("critter", {999, 999}).Size().x;

    // Two words and a space fit into two and a half word widths, a third does not, and the doubled
    // newline leaves an empty line. As breaking is enough, the size stays 20.
    const TextLayout wrapped = fit("critter critter critter\n\nend", {wordWidth * 2.5f, 999});
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : wrapped.lines)
        lines.push_back(EncodeUtf8(line.letters));
    EXPECT_THAT(lines, testing::ElementsAre("critter critter", "critter", "", "end"));
    EXPECT_EQ(wrapped.fontSize, 20);

    // A single word has no space to break at, so the font shrinks, but by no more than about the
    // box demands.
    const TextLayout squeezed = fit("critter", {wordWidth * 0.7f, 999});
    EXPECT_THAT(squeezed.Size().x / wordWidth, testing::AllOf(testing::Gt(0.6f), testing::Le(0.7f)));
    EXPECT_GT(fit("critter", {0, 0}).fontSize, 9);
}

TEST(Utf8, RoundTripsAndMarksWhatIsMalformed)
{
    EXPECT_EQ(DecodeUtf8("aé€🐹"), U"aé€🐹");
    EXPECT_EQ(EncodeUtf8(U"aé€🐹"), "aé€🐹");
    // A stray continuation byte, a three-byte sequence cut off after two, and an impossible byte
    // each become one mark, and the letters between them survive.
    EXPECT_EQ(DecodeUtf8("\x80x\xE2\x82y\xFF"), U"?x?y?");
}

}  // namespace
}  // namespace cw
