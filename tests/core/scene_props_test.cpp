#include "core/effects/camera_zoom.h"
#include "core/events/key_triggers.h"
#include "core/spawning/spawners.h"
#include "economy/shop/item_store.h"
#include "platform/math/random.h"
#include "platform/rendering/camera.h"
#include "support/game_test.h"

namespace cw {
namespace {

using SceneProps = GameTest;

TEST_F(SceneProps, AnEarlyPressDoesNotTakeTheTwoStageTriggerBack)
{
    const auto trigger = game.Add<TwoStageKeyTrigger>(R"(
        - components: {TwoStageKeyTrigger: {firstObject: First, secondObject: Second}}
          children: [{name: First, active: false}, {name: Second, active: false}])");
    player.Press(KeyCode::F);
    game.Run(0.8f);
    player.Press(KeyCode::F);
    EXPECT_TRUE(GameObject::Find("First") && !GameObject::Find("Second"));
    game.Run(0.3f);
    player.Press(KeyCode::F);
    game.Run(2);
    EXPECT_TRUE(GameObject::Find("Second"));
    EXPECT_EQ(trigger->stage, TwoStageKeyTrigger::Stage::Done);
}

TEST_F(SceneProps, TheZoomFollowsTheButtonUntilItsTransitionSwitchesItOff)
{
    const auto zoom = game.Add<CameraZoom>("- components: {Camera: {fieldOfView: 60}, CameraZoom: {zoomCamera: ., "
                                           "zoomFov: 20, normalFov: 60, lerpFactor: 0.5}}");
    player.KeyDown(KeyCode::Mouse1);
    game.Step(2);
    EXPECT_FLOAT_EQ(zoom->zoomCamera->fieldOfView, 30);
    zoom->StartTransition(true);
    game.Run(1);
    EXPECT_EQ(zoom->zoomCamera->fieldOfView, 60);
    EXPECT_FALSE(zoom->Enabled());
}

TEST_F(SceneProps, TheCoinTossGivesOneOfAKindOrTwoOfTheOther)
{
    game.AddContent("prefabs/test/a.yaml", "tag: A");
    game.AddContent("prefabs/test/b.yaml", "tag: B");
    for (const float toss : {0.49f, 0.5f}) {
        game.Add(
            "- components: {DelayedRandomSpawner: {prefabA: prefabs/test/a, prefabB: prefabs/test/b, spawnPoint: .}}");
        Random::Script({toss});
        game.Run(2.1f);
        EXPECT_EQ(GameObject::FindAllWithTag("A").size(), 1u);
    }
    EXPECT_EQ(GameObject::FindAllWithTag("B").size(), 2u);
}

TEST_F(SceneProps, AClearZoneForbidsPlacingWhileAnythingButGroundIsInIt)
{
    const auto store = game.Add<ItemStore>(R"(
        - components: {ItemStore: {placementAllowed: true}}
        - {boxCollider: {isTrigger: true}, components: {ClearZoneIndicator: {}}}
        - {tag: PlacementSurface, boxCollider: {}}
        - {name: Rock, position: [5, 0, 0], boxCollider: {}})");
    for (const auto& [x, allowed] : {std::pair(5.0f, true), {0.5f, false}, {5.0f, true}}) {
        GameObject::Find("Rock")->transform->SetPosition({x, 0, 0});
        game.Run(0.1f);
        EXPECT_EQ(store->placementAllowed, allowed) << x;
    }
}

}  // namespace
}  // namespace cw
