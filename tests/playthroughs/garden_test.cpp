#include "core/effects/retro_screen_effect.h"
#include "interaction/controller/hands.h"
#include "platform/rendering/camera.h"
#include "playthroughs/yard.h"
#include "world/creatures/wandering_creature.h"

namespace cw {
namespace {

TEST_F(Playthrough, GardenTrapSaysItIsNotSetUntilItCanBeBaited)
{
    YardPlayer yard{game};
    yard.Start({.hintStep = 5});
    yard.Use("Box trap/Bait");
    EXPECT_EQ(yard.Prompt(), "The trap is not set yet\nIt takes bait once you have saved up for a wheel [E]");
    EXPECT_FALSE(Hands::AreFull());
}

TEST_F(Playthrough, GardenBathesBedsTrapsAndFreesACritter)
{
    YardPlayer yard{game};
    yard.Start();
    yard.Use("Box trap/Bait");
    EXPECT_EQ(yard.Prompt(), "Nothing in the trap yet\nWait for a critter, then take it [E]");
    game.Run(31, 0.1f);
    yard.Press(KeyCode::E);
    ASSERT_TRUE(Hands::AreFull());

    yard.Use("/Bath");
    yard.Press(KeyCode::E);
    EXPECT_FALSE(Hands::AreFull());
    game.Run(6.5f, 0.1f);
    yard.Press(KeyCode::E);
    ASSERT_TRUE(Hands::AreFull());

    yard.Use("/Critter bed");
    EXPECT_FALSE(Hands::AreFull());
    const std::size_t awake = FindObjectsOfType<WanderingCreature>().size();
    yard.Use("/Bell");
    yard.Press(KeyCode::E);
    EXPECT_EQ(FindObjectsOfType<WanderingCreature>().size(), awake + 1);

    yard.CatchCritter();
    yard.Use("/Hollow log");
    EXPECT_FALSE(Hands::AreFull());
    game.Step();
    EXPECT_TRUE(yard.Sees("Soft touch"));
}

TEST_F(Playthrough, GardenGogglesChangeTheViewUntilPutBack)
{
    YardPlayer yard{game};
    yard.Start();
    const Ref<Camera> camera = Camera::Main();
    const float normal = camera->fieldOfView;
    yard.Use("Field goggles");
    EXPECT_TRUE(camera->GetComponent<RetroScreenEffect>()->Enabled());
    yard.KeyDown(KeyCode::Mouse1);
    game.Run(0.5f);
    EXPECT_LT(camera->fieldOfView, normal / 2);

    yard.Press(KeyCode::E);
    game.Run(1);
    EXPECT_FALSE(camera->GetComponent<RetroScreenEffect>()->Enabled());
    EXPECT_EQ(camera->fieldOfView, normal);
}

}  // namespace
}  // namespace cw
