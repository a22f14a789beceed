#include "interaction/controller/hands.h"
#include "playthroughs/yard.h"

namespace cw {
namespace {

bool ArrowIsOverTheMeadow()
{
    // Only a shown arrow is found. The meadow is the west end of the yard, beyond its sign.
    const Ref<GameObject> arrow = GameObject::Find("/Guide/Arrow");
    const Vector3 at = arrow ? arrow->transform->Position() : Vector3{};
    return arrow && at.x < -14 && at.z < -5 && at.z > -32;
}

TEST_F(Playthrough, MeadowIsPointedOutWheneverTheHintsAskForACritterAndTheyNameThePickUpKey)
{
    YardPlayer yard{game};
    for (const int step : {2, 6, 8}) {
        yard.Start({.hintStep = step});
        EXPECT_TRUE(ArrowIsOverTheMeadow()) << "at step " << step;
        game.Quit();
    }

    yard.Start({.hintStep = 2});
    EXPECT_TRUE(yard.Sees("press E to pick it up"));
    yard.CatchCritter();
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_EQ(yard.HintStep(), 3) << "the dazed critter still knows its hint";
}

}  // namespace
}  // namespace cw
