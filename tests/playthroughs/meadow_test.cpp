#include "interaction/controller/hands.h"
#include "interaction/interactables/task_item_interactable.h"
#include "platform/physics/collider.h"
#include "playthroughs/yard.h"
#include "world/creatures/wandering_creature.h"

namespace cw {
namespace {

bool ArrowIsOverTheMeadow()
{
    // Only a shown arrow is found. The meadow is the west end of the yard, beyond its sign.
    const Ref<GameObject> arrow = GameObject::Find("/Guide/Arrow");
    const Vector3 at = arrow ? arrow->transform->Position() : Vector3{};
    return arrow && at.x < -14 && at.z < -5 && at.z > -32;
}

/// Across the ground, from the player's feet.
float DistanceTo(const GameObject& object)
{
    return Vector3::ProjectOnPlane(object.transform->Position() - SimulatedPlayer::Position(), Vector3::Up).Magnitude();
}

template <class T>
Ref<GameObject> Nearest()
{
    Ref<GameObject> nearest;
    for (const Ref<T>& each : FindObjectsOfType<T>())
        if (!nearest || DistanceTo(*each->gameObject) < DistanceTo(*nearest))
            nearest = each->gameObject;
    return nearest;
}

/// Walks towards it, or backs away, until it is nearly that far off, and aims at it.
float ComeWithin(YardPlayer& player, Ref<GameObject> object, float reach)
{
    constexpr float slack = 0.4f;
    const auto aim = [&] { player.LookAt(object->GetComponent<Collider>()->GetBounds().center); };
    for (int leg = 0; leg < 10 && DistanceTo(*object) > reach; ++leg)
        player.GoTo(object->transform->Position(), reach);
    for (int step = 0; step < 10 && DistanceTo(*object) < reach - slack; ++step) {
        aim();
        player.Hold(KeyCode::S, 0.1f);
    }
    aim();
    return DistanceTo(*object);
}

TEST_F(Playthrough, MeadowIsPointedOutWheneverTheHintsAskForACritterAndTheyNameThePickUpKey)
{
    YardPlayer yard{game};
    for (const int step : {2, 6, 8}) {
        yard.Start({.hintStep = step});
        EXPECT_TRUE(ArrowIsOverTheMeadow()) << "at step " << step;
        game.Quit();
    }

    // One swing and one press, each from as far as the interaction ray reaches.
    yard.Start({.hintStep = 2});
    EXPECT_TRUE(yard.Sees("press E to pick it up"));
    ASSERT_TRUE(game.RunUntil([] { return Nearest<WanderingCreature>() != nullptr; }, 20));
    EXPECT_GT(ComeWithin(yard, Nearest<WanderingCreature>(), 3), 2.5f);
    yard.Press(KeyCode::Mouse0);
    game.Run(0.5f);
    const Ref<GameObject> dazed = Nearest<TaskItemInteractable>();
    ASSERT_TRUE(dazed);
    EXPECT_GT(ComeWithin(yard, dazed, 2.9f), 2.5f);
    EXPECT_EQ(yard.Prompt(), "Pick up the critter [E]");
    yard.Press(KeyCode::E);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_EQ(yard.HintStep(), 3) << "the dazed critter still knows its hint";
}

}  // namespace
}  // namespace cw
