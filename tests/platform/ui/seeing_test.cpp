/*
 * Checks when the simulated player counts a label as seen, as opposed to merely shown. Two tables
 * describe labels as YAML, one for drawing and covering and one for placement around a camera.
 * Each entry is added, stepped once, queried and destroyed before the next. Size, ink, clipping,
 * covering, distance and facing decide what is seen, while being shown needs none of the placement
 * conditions.
 */
#include "support/game_test.h"

namespace cw {
namespace {

/// A label in a hierarchy, and whether a player can make it out.
struct Sight {
    // Names the case in the trace when an expectation fails.
    std::string_view what;
    std::string_view yaml;  ///< One root, holding a label that says "Hello there".
    bool seen;
};

// Each of these is active and enabled all the way up, so only the drawing tells them apart.
constexpr std::array Sights{
    Sight{"plain", "{canvas: {}, children: [{rect: {size: [300, 40]}, text: Hello there}]}", true},
    Sight{"scaled to nothing", "{canvas: {}, children: [{scale: 0, rect: {size: [300, 40]}, text: Hello there}]}",
          false},
    Sight{"flattened", "{canvas: {}, children: [{scale: [1, 0, 1], rect: {size: [300, 40]}, text: Hello there}]}",
          false},
    Sight{"in a parent scaled to nothing",
          "{canvas: {}, children: [{scale: 0, children: [{rect: {size: [300, 40]}, text: Hello there}]}]}", false},
    Sight{"of no width", "{canvas: {}, children: [{rect: {size: [-1280, 40]}, text: Hello there}]}", false},
    Sight{"in a faded parent",
          "{canvas: {}, components: {CanvasGroup: {alpha: 0}}, children: [{rect: {size: [300, 40]}, text: Hello "
          "there}]}",
          false},
    Sight{"in clear ink",
          "{canvas: {}, children: [{rect: {size: [300, 40]}, font: {color: '#ffffff00'}, text: Hello "
          "there}]}",
          false},
    Sight{"on a world canvas", "{canvas: {space: World}, text: Hello there}", true},
    Sight{"on a world canvas scaled to nothing", "{canvas: {space: World}, scale: 0, text: Hello there}", false},
    Sight{"under a card on a canvas in front",
          "{children: [{canvas: {}, children: [{rect: {size: [300, 40]}, text: Hello there}]}, {canvas: {sortOrder: "
          "1}, children: [{rect: {size: [400, 300]}, image: {color: '#fff6e3ee'}}]}]}",
          false},
    Sight{"under a veil",
          "{children: [{canvas: {}, children: [{rect: {size: [300, 40]}, text: Hello there}]}, {canvas: {sortOrder: "
          "1}, image: {color: '#1c243848'}}]}",
          true},
    Sight{"over a card on a canvas behind",
          "{children: [{canvas: {sortOrder: 1}, children: [{rect: {size: [300, 40]}, text: Hello there}]}, {canvas: "
          "{}, children: [{rect: {size: [400, 300]}, image: {}}]}]}",
          true},
    Sight{
        "in a list, scrolled into view",
        "{canvas: {}, children: [{rect: {size: [300, 100]}, list: {}, components: {ScrollView: {}}, children: [{rect: "
        "{size: [0, 40]}, text: Hello there}, {rect: {size: [0, 400]}}]}]}",
        true},
    Sight{
        "in a list, scrolled out of view",
        "{canvas: {}, children: [{rect: {size: [300, 100]}, list: {}, components: {ScrollView: {}}, children: [{rect: "
        "{size: [0, 400]}}, {rect: {size: [0, 40]}, text: Hello there}]}]}",
        false},
    Sight{"behind a crosshair",
          "{children: [{canvas: {}, children: [{rect: {size: [300, 40]}, text: Hello there}]}, {canvas: {sortOrder: "
          "1}, children: [{rect: {size: [9, 9]}, image: {}}]}]}",
          true},
};

using Seeing = GameTest;

TEST_F(Seeing, ALabelIsSeenOnlyWhenItIsDrawnWithSomeSizeAndInkAndIsMostlyUncovered)
{
    game.Start();
    // The numbers behind some cases: a width of -1280 leaves nothing of the 1280 wide parent. The
    // card has an alpha of 0xee, about 93 percent, and hides the label, while the veil with 0x48,
    // about 28 percent, does not. The crosshair covers 81 of the label's 12000 square units. In
    // the scrolled list, 400 units of content put the label below a view that is 100 high.
    for (const Sight& sight : Sights) {
        SCOPED_TRACE(sight.what);
        // The YAML goes in as an argument, so its braces need no doubling.
        const Ref<GameObject> root = game.Add(Format("- {}", sight.yaml));
        // Gives the new hierarchy a frame before the player looks at it.
        game.Step();
        EXPECT_EQ(player.Sees("Hello"), sight.seen);
        // All labels share the same words, so one left behind would answer for the next case.
        DestroyImmediate(root);
    }
}

/// Where a world label stands from a camera at the origin that looks along z, and whether the player sees it.
struct Placing {
    std::string_view what;
    std::string_view yaml;  ///< A world canvas with a label that says "Hello there".
    bool seen;
};

// Each entry breaks one condition and keeps the others. The label behind the camera is turned to
// face it, so only the view direction rules it out. The one at 40 is past its drawing distance of
// 30. The one at 30 to the side and 4 ahead is about 82 degrees off the axis.
constexpr std::array Placings{
    Placing{"ahead", "{position: [0, 0, 4], canvas: {space: World}, text: Hello there}", true},
    Placing{"behind the camera",
            "{position: [0, 0, -4], rotation: [0, 180, 0], canvas: {space: World}, text: Hello "
            "there}",
            false},
    Placing{"ahead but turned away",
            "{position: [0, 0, 4], rotation: [0, 180, 0], canvas: {space: World}, text: "
            "Hello there}",
            false},
    Placing{"beyond its drawing distance",
            "{position: [0, 0, 40], canvas: {space: World, drawDistance: 30}, text: Hello there}", false},
    Placing{"off to the side", "{position: [30, 0, 4], canvas: {space: World}, text: Hello there}", false},
};

TEST_F(Seeing, AWorldLabelIsSeenOnlyFromInFrontAndWithinTheViewButIsShownWherever)
{
    game.Start();
    // Added once and kept for all the placements, as only the label's root is destroyed in each
    // round.
    game.Add("- {name: Eye, components: {Camera: {}}}");
    for (const Placing& placing : Placings) {
        SCOPED_TRACE(placing.what);
        const Ref<GameObject> root = game.Add(Format("- {}", placing.yaml));
        game.Step();
        EXPECT_EQ(player.Sees("Hello"), placing.seen);
        // Holds even for labels that are turned away, too far off or behind, since showing does
        // not depend on the camera.
        EXPECT_TRUE(player.Shows("Hello"));
        DestroyImmediate(root);
    }
}

TEST_F(Seeing, AScreenLabelMostlyOffTheScreenIsNotSeen)
{
    game.Start();
    // At 900 the label spans x from 1390 to 1690, past the right edge at 1280. At 0 it is centred,
    // which proves that the position alone makes the difference.
    for (const float right : {900.0f, 0.0f}) {
        // Here the YAML is the format string itself, so each literal brace is doubled.
        const Ref<GameObject> root = game.Add(Format(
            "- {{canvas: {{}}, children: [{{rect: {{at: [{}, 0], size: [300, 40]}}, text: Hello there}}]}}", right));
        game.Step();
        EXPECT_EQ(player.Sees("Hello"), right == 0) << right;
        EXPECT_TRUE(player.Shows("Hello"));
        DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace cw
