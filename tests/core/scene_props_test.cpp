/*
 * Tries small scene components one at a time: a two-stage key trigger, a camera zoom, two spawners
 * and a zone that permits or forbids placing. Each test builds its objects from a YAML text, moves
 * time or objects on, and reads the outcome from the scene. Timers, physics contacts and deferred
 * destruction take effect as the game runs, so a change is followed by a short run before it is
 * checked. The zone tests read their result from shared places, the ItemStore, the ZoneClearFlag
 * or a material's colour.
 */
#include "core/effects/camera_zoom.h"
#include "core/events/key_triggers.h"
#include "core/spawning/clear_zone.h"
#include "core/spawning/spawners.h"
#include "economy/shop/item_store.h"
#include "platform/assets/resources.h"
#include "platform/math/random.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/material.h"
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
    // Find passes over inactive objects, so it tells whether a stage has switched its object on.
    EXPECT_TRUE(GameObject::Find("First") && !GameObject::Find("Second"));
    // The press at 0.8 seconds was too early and must have changed nothing. This brings the time
    // since the first press to 1.1 seconds, when the next press counts.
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
    // The button is still held, and each step covers half of the way left to 20: from 60 to 40,
    // then from 40 to 30.
    EXPECT_FLOAT_EQ(zoom->zoomCamera->fieldOfView, 30);
    // The transition has to win over the held button, which would otherwise keep pulling the view
    // towards 20. It ends at the normal 60 with the component switched off.
    zoom->StartTransition(true);
    game.Run(1);
    EXPECT_EQ(zoom->zoomCamera->fieldOfView, 60);
    EXPECT_FALSE(zoom->Enabled());
}

TEST_F(SceneProps, TheCoinTossGivesOneOfAKindOrTwoOfTheOther)
{
    game.AddContent("prefabs/test/a.yaml", "tag: A");
    game.AddContent("prefabs/test/b.yaml", "tag: B");
    // The values lie on either side of the border: 0.49 gives one A, and 0.5 already counts as the
    // other side and gives two Bs.
    for (const float toss : {0.49f, 0.5f}) {
        game.Add("- {rotation: [0, 90, 0], components: {DelayedRandomSpawner: {prefabA: prefabs/test/a, "
                 "prefabB: prefabs/test/b, spawnPoint: .}}}");
        // The toss is laid down before the run, because the spawner draws it during its delay or
        // at the end of it.
        Random::Script({toss});
        game.Run(2.1f);
        // Holds after both rounds: the first makes the one A, and the second must not add another.
        EXPECT_EQ(GameObject::FindAllWithTag("A").size(), 1u);
    }
    EXPECT_EQ(GameObject::FindAllWithTag("A").front()->transform->Rotation(), Quaternion::Identity) << "upright";
    const auto twins = GameObject::FindAllWithTag("B");
    ASSERT_EQ(twins.size(), 2u);
    for (const Ref<GameObject>& twin : twins)
        EXPECT_NEAR(twin->transform->EulerAngles().y, 90, 0.1f) << "turned like the spawn point";
}

TEST_F(SceneProps, ASpawnerMakesAtItsAnchorOnlyWhileEnabled)
{
    game.AddContent("prefabs/test/a.yaml", "tag: A");
    const auto spawner = game.Add<PrefabSpawner>(R"(
- {name: Spawner, position: [1, 0, 0], rotation: [0, 90, 0], components: {PrefabSpawner: {spawnScale: [3, 3, 3]}}}
- {name: Point, position: [0, 4, 0], rotation: [0, 0, 30], scale: [2, 2, 2]})");
    const Ref<Transform> point = GameObject::Find("Point")->transform;
    const Ref<GameObject> prefab = Resources::LoadPrefab("test/a");
    ASSERT_TRUE(prefab);
    ASSERT_TRUE(spawner->Enabled());
    struct Case {
        bool atPoint, parent, scale;
        Ref<Transform> anchor, expectedParent;
        Vector3 localScale;
    };
    // Without a spawn point the spawner itself is the anchor. Point is scaled by 2, yet the last
    // case expects a local scale of 3, so the scale is set relative to the parent and not
    // corrected for it.
    const Case cases[] = {
        {false, false, false, spawner->transform, nullptr, Vector3::One},
        {false, true, false, spawner->transform, spawner->transform, Vector3::One},
        {true, false, true, point, nullptr, {3, 3, 3}},
        {true, true, true, point, point, {3, 3, 3}},
    };
    for (const Case& each : cases) {
        spawner->spawnPoint = each.atPoint ? point : nullptr;
        spawner->parentToSpawnPoint = each.parent;
        spawner->applyScale = each.scale;
        spawner->Spawn(prefab);
        const auto spawned = GameObject::FindAllWithTag("A");
        ASSERT_EQ(spawned.size(), 1u);
        const Ref<Transform> made = spawned.front()->transform;
        EXPECT_THAT(made->Position(), IsNear(each.anchor->Position(), 1e-4f));
        EXPECT_LT(Quaternion::Angle(made->Rotation(), each.anchor->Rotation()), 0.1f);
        EXPECT_EQ(made->Parent(), each.expectedParent);
        EXPECT_THAT(made->LocalScale(), IsNear(each.localScale, 1e-4f));
        // Removed at once, so that the next case again finds exactly one object with the tag.
        DestroyImmediate(spawned.front());
    }
    // A missing prefab and a disabled spawner are both passed over without making anything.
    spawner->Spawn(nullptr);
    spawner->SetEnabled(false);
    spawner->Spawn(prefab);
    EXPECT_THAT(GameObject::FindAllWithTag("A"), testing::IsEmpty());
}

TEST_F(SceneProps, AClearZoneShowsItsStateAndLetsTheGroundComeAndGo)
{
    game.AddContent("data/test.yaml", "Material: {test_signal: {}}");
    // The ground and the rock start at x = 5, outside the zone at the origin, so the first colour
    // is that of an empty zone.
    const auto store = game.Add<ItemStore>(R"(
        - components: {ItemStore: {placementAllowed: true}}
        - {boxCollider: {isTrigger: true}, components: {ClearZoneIndicator: {indicatorMaterial: test_signal}}}
        - {name: Ground, tag: PlacementSurface, position: [5, 0, 0], boxCollider: {}}
        - {name: Rock, position: [5, 0, 5], boxCollider: {}})");
    const Ref<Material> material = Resources::Load<Material>("test_signal");
    game.Step();
    EXPECT_EQ(material->color, Color::Green);
    const auto moveTo = [&](std::string_view name, Vector3 at) {
        GameObject::Find(name)->transform->SetPosition(at);
        // Setting a position does not report a contact by itself; the physics needs this time to
        // notice who entered or left.
        game.Run(0.1f);
    };
    moveTo("Rock", {0.5f, 0, 0});
    EXPECT_EQ(material->color, Color::Red);
    moveTo("Rock", {5, 0, 5});
    EXPECT_EQ(material->color, Color::Green);

    // The ground coming or going says nothing about what else may stand in the zone.
    store->placementAllowed = false;
    moveTo("Ground", {0.5f, 0, 0});
    moveTo("Ground", {5, 0, 0});
    EXPECT_FALSE(store->placementAllowed);
    EXPECT_EQ(material->color, Color::Green);
}

TEST_F(SceneProps, AClearZoneForbidsPlacingWhileAnythingButGroundIsInIt)
{
    const auto store = game.Add<ItemStore>(R"(
        - components: {ItemStore: {placementAllowed: true}}
        - {boxCollider: {isTrigger: true}, components: {ClearZoneIndicator: {}}}
        - {tag: PlacementSurface, boxCollider: {}}
        - {name: Rock, position: [5, 0, 0], boxCollider: {}})");
    // The ground has no position of its own, so it lies in the zone at the origin throughout, and
    // placing is still allowed with the rock away. The last value shows that the permission
    // returns.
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
    // Each zone reaches one unit from its centre. The things are 0.2 wide and stand half a unit to
    // either side, so both are well inside without touching each other.
    for (const Vector3 zone : {Vector3{0, 0, 0}, Vector3{20, 0, 0}}) {
        // The first zone reports to the store and the second, with useZoneFlag, to the flag, so
        // the same steps are checked against a different value.
        const auto clear = [&] { return zone.x == 0 ? store->placementAllowed : zoneFlag->clear; };
        EXPECT_TRUE(clear());
        moveTo("Rock", zone + Vector3{0.5f, 0, 0});
        moveTo("Stone", zone + Vector3{-0.5f, 0, 0});
        EXPECT_FALSE(clear());
        moveTo("Rock", {5, 0, 5});
        EXPECT_FALSE(clear()) << zone.x;
        // The Rock left by moving; the Stone leaves by being destroyed while inside. That must
        // count as leaving too, or the zone would stay blocked for good.
        Destroy(GameObject::Find("Stone"));
        game.Run(0.1f);
        EXPECT_TRUE(clear()) << zone.x;
        // The second round moves a Stone by name, so the destroyed one is replaced, away from both
        // zones.
        game.Add("- {name: Stone, position: [5, 0, 0], boxCollider: {size: [0.2, 0.2, 0.2]}}");
    }
}

}  // namespace
}  // namespace cw
