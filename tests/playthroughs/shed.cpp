/*
 * Takes a simulated player through the guided level in the order its hints demand: the door first
 * turns the player back, three crates then go to the shelf one by one, and the door is used again
 * at the end.
 */
#include "playthroughs/shed.h"

#include "support/game_test.h"

namespace cw {
namespace {

void WalkUpAndPressF(SimulatedPlayer& player, const char* path, float height)
{
    const Vector3 point = GameObject::Find(path)->transform->Position().WithY(height);
    ASSERT_TRUE(player.WalkTo(point, 1.8f)) << path;
    player.LookAt(point);
    player.Press(KeyCode::F);
}

}  // namespace

void TidyTheShedAndLeave(SimulatedPlayer& player, const std::function<void(int)>& shelved)
{
    WalkUpAndPressF(player, "/Door", 1.2f);
    EXPECT_TRUE(player.Sees("Shelve the crates first"));
    EXPECT_TRUE(player.Sees("On the shelf: 0/3"));
    int placed = 0;
    for (const char* crate : {"Door crate", "Far crate", "Near crate"}) {
        EXPECT_TRUE(player.Sees("Tidy up first"));
        WalkUpAndPressF(player, crate, 0.3f);
        // Picking a crate up must leave the count alone, so the first round expects 0/3 here and
        // 1/3 once the shelf is used.
        EXPECT_TRUE(player.Sees(Format("On the shelf: {}/3", placed)));
        WalkUpAndPressF(player, "/Shelf", 1.2f);
        ++placed;
        EXPECT_TRUE(player.Sees(Format("On the shelf: {}/3", placed)));
        if (shelved)
            shelved(placed);
    }
    EXPECT_TRUE(player.Sees("All tidy! The green door leads out to your yard."));
    WalkUpAndPressF(player, "/Door", 1.2f);
}

}  // namespace cw
