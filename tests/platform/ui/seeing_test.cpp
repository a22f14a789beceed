#include "support/game_test.h"

namespace cw {
namespace {

/// A label in a hierarchy, and whether a player can make it out.
struct Sight {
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
    for (const Sight& sight : Sights) {
        SCOPED_TRACE(sight.what);
        const Ref<GameObject> root = game.Add(Format("- {}", sight.yaml));
        game.Step();
        EXPECT_EQ(player.Sees("Hello"), sight.seen);
        DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace cw
