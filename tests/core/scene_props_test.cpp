#include "core/effects/camera_zoom.h"
#include "core/events/key_triggers.h"
#include "core/spawning/clear_zone.h"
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

TEST_F(SceneProps, AClearZoneStaysBlockedUntilTheLastThingHasLeft)
{
    const auto store = game.Add<ItemStore>(R"(
        - components: {ItemStore: {placementAllowed: true}, ZoneClearFlag: {}}
        - {name: Zone, boxCollider: {isTrigger: true, size: [2, 2, 2]}, components: {ClearZoneIndicator: {}}}
        - {name: Flag zone, position: [20, 0, 0], boxCollider: {isTrigger: true, size: [2, 2, 2]}, components: {ClearZoneIndicator: {useZoneFlag: true}}}
        - {tag: PlacementSurface, boxCollider: {}}
        - {name: Rock, position: [5, 0, 0], boxCollider: {size: [0.2, 0.2, 0.2]}}
        - {name: Stone, position: [5, 0, 0], boxCollider: {size: [0.2, 0.2, 0.2]}})");
    const auto zoneFlag = ZoneClearFlag::Instance();
    const auto moveTo = [&](std::string_view name, Vector3 at) {
        GameObject::Find(name)->transform->SetPosition(at);
        game.Run(0.1f);
    };
    for (const Vector3 zone : {Vector3{0, 0, 0}, Vector3{20, 0, 0}}) {
        const auto clear = [&] { return zone.x == 0 ? store->placementAllowed : zoneFlag->clear; };
        EXPECT_TRUE(clear());
        moveTo("Rock", zone + Vector3{0.5f, 0, 0});
        moveTo("Stone", zone + Vector3{-0.5f, 0, 0});
        EXPECT_FALSE(clear());
        moveTo("Rock", {5, 0, 5});
        EXPECT_FALSE(clear()) << zone.x;
        Destroy(GameObject::Find("Stone"));
        game.Run(0.1f);
        EXPECT_TRUE(clear()) << zone.x;
        game.Add("- {name: Stone, position: [5, 0, 0], boxCollider: {size: [0.2, 0.2, 0.2]}}");
    }
}

}  // namespace
}  // namespace cw
