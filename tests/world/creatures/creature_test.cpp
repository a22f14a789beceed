/*
 * Puts critters, food and spawners on a small walkable ground, steps the game and checks what it
 * does by day and by night. A test describes its objects in YAML, adds them through the fixture,
 * switches the phase through the shared DayNightCycle and then runs frames until an effect is due.
 * Results are read from the scene and from the WorldRegistry, which can differ for a while when a
 * critter dies. Most checks bracket a moment in time, so the lengths of the runs belong together
 * with the values expected after them.
 */
#include "economy/upgrades/upgrade_manager.h"
#include "interaction/interactables/task_item_interactable.h"
#include "platform/assets/resources.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh_renderer.h"
#include "support/game_test.h"
#include "world/creatures/creature_spawner.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Critters : public GameTest {
protected:
    /// The navigation mesh is built at the first frame, so what a test adds before that is part of it.
    void SetUp() override
    {
        // The ground is one unit thick and centred half a unit down, so its top lies at height 0,
        // where critters and food are placed.
        game.Add(R"(
- {name: Ground, layer: Ground, position: [0, -0.5, 0], scale: [50, 1, 50], boxCollider: {}}
- {name: Habitat, prefab: world/habitat}
- {name: Sky, prefab: world/day_night})");
    }

    // The fields are pasted in behind the two speeds, as the inside of a YAML map; left empty,
    // they leave only a trailing comma, which YAML accepts. Equal lowest and highest speeds take
    // the chance out of the speed, so that tests can expect exact multiples of 2.
    Ref<WanderingCreature> AddCritter(const std::string& fields = "")
    {
        return game.Add<WanderingCreature>(
            "- {name: Critter, prefab: creatures/critter, components: {WanderingCreature: {minSpeed: 2, maxSpeed: 2, " +
            fields + "}}}");
    }

    // The box is 3 wide, so its face is 1.5 from the centre at `x`. Pass a layer other than Food
    // for something that critters can learn of only through the registry.
    Ref<Damageable> AddFood(float x, const char* layer = "Food")
    {
        return game.Add<Damageable>(
            Format("- {{name: Machine, layer: {}, position: [{}, 0, 0], boxCollider: {{size: [3, "
                   "4, 3]}}, components: {{Damageable: {{}}}}}}",
                   layer, x));
    }

    // Counts the critters that still exist in the scene. The registry drops a dead one at once,
    // while its object may stay for some seconds.
    static std::size_t Population() { return FindObjectsOfType<WanderingCreature>().size(); }
    static auto& Registered() { return WorldRegistry::Instance()->Creatures; }
};

/// Which walk pose the critter shows, told by the parts that are drawn: 'A' or 'B', or '?' for anything else, such as
/// two poses at once or a body that leans the wrong way.
char ShownWalkPose(const WanderingCreature& critter)
{
    // Parts of the pose that is hidden are left out, so two results for one name mean that both
    // poses are drawn at once.
    const auto drawn = [&](std::string_view name) {
        std::vector<Ref<MeshRenderer>> parts;
        for (const Ref<MeshRenderer>& each : critter.GetComponentsInChildren<MeshRenderer>())
            if (each->IsActiveAndEnabled() && each->gameObject->Name() == name)
                parts.push_back(each);
        return parts;
    };
    const auto feet = drawn("Left foot"), tails = drawn("Tail");
    if (feet.size() != 1 || tails.size() != 1 || drawn("Right foot").size() != 1)
        return '?';
    // Angles are read in the range from 0 to 360, so a lean of 4 degrees to the other side, -4,
    // shows up below as 356.
    const float lean = critter.transform->Find("Model/Body")->LocalEulerAngles().z;
    const Vector3 foot = feet[0]->transform->LocalPosition(), tail = tails[0]->transform->LocalPosition();
    if (foot == Vector3{-0.15f, 0.05f, -0.02f} && tail == Vector3{-0.04f, 0.24f, -0.32f} && std::abs(lean - 4) < 1e-3f)
        return 'A';
    if (foot == Vector3{-0.15f, 0.08f, 0.22f} && tail == Vector3{0.04f, 0.26f, -0.32f} && std::abs(lean - 356) < 1e-3f)
        return 'B';
    return '?';
}

TEST_F(Critters, WanderByDayWithAWalkingGaitAndLeaveFoodAlone)
{
    // The near face of this food is only 0.8 from the critter's start at the origin, well within
    // biting distance, so its health stays at 100 only if critters do not bite by day.
    const Ref<Damageable> food = AddFood(2.3f);
    const Ref<WanderingCreature> critter = AddCritter("wanderInterval: 4");
    game.Step();
    ASSERT_EQ(ShownWalkPose(*critter), 'A');
    float travelled = 0;
    int steps = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const Vector3 before = critter->transform->Position();
        const char shown = ShownWalkPose(*critter);
        game.Step();
        // The path is added up frame by frame, since a wandering critter may end close to where it
        // began.
        travelled += Vector3::Distance(before, critter->transform->Position());
        // Adds one for each frame in which the pose changed.
        steps += shown != ShownWalkPose(*critter);
        ASSERT_NE(ShownWalkPose(*critter), '?') << "at frame " << frame;
    }
    EXPECT_GT(travelled, 5);
    EXPECT_LT(travelled, 40);
    EXPECT_GT(steps, 10);
    EXPECT_EQ(food->Health, 100);
}

TEST_F(Critters, ShowAWholeWalkPoseWhenSwitchedOffAndOnMidStride)
{
    const Ref<WanderingCreature> critter = AddCritter("wanderInterval: 4");
    game.Step();
    // The pose must be B before the switch; from A, the check for a return to A would prove
    // nothing.
    ASSERT_TRUE(game.RunUntil([&] { return ShownWalkPose(*critter) == 'B'; }, 5));
    critter->gameObject->SetActive(false);
    critter->gameObject->SetActive(true);
    // Checked before any frame has run: switching on must itself put the whole pose back.
    EXPECT_EQ(ShownWalkPose(*critter), 'A');
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        ASSERT_NE(ShownWalkPose(*critter), '?') << "at frame " << frame;
    }
}

// The pose is told by local positions, which the raised WalkB leaves as they were, so
// ShownWalkPose still works here. World positions then show whether the offset is kept: a foot
// drawn without it would be 0.1 off, far more than the 1e-4 allowed.
TEST_F(Critters, StepBetweenPosesThatStandApartWhereEachWasPut)
{
    const Ref<WanderingCreature> critter = game.Add<WanderingCreature>(R"(
- name: Critter
  prefab: creatures/critter
  components: {WanderingCreature: {minSpeed: 2, maxSpeed: 2, wanderInterval: 4}}
  overrides: {Model/WalkB: {position: [0, 0.1, 0]}})");
    game.Step();
    ASSERT_TRUE(game.RunUntil([&] { return ShownWalkPose(*critter) == 'B'; }, 5));
    const Vector3 authored = critter->transform->Find("Model/WalkB/Left foot")->Position();
    std::vector<Vector3> shown;
    for (const Ref<MeshRenderer>& each : critter->GetComponentsInChildren<MeshRenderer>()) {
        if (each->IsActiveAndEnabled() && each->gameObject->Name() == "Left foot")
            shown.push_back(each->transform->Position());
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_LT(Vector3::Distance(shown[0], authored), 1e-4f);
}

TEST_F(Critters, BiteHarderAtNightTheMoreThereIsToEat)
{
    const Ref<Damageable> near = AddFood(12);
    // With the near one this makes 30 things to eat. These 29 lie far beyond the edge of the
    // ground, 25 from its middle, so they raise the count but cannot be reached.
    for (int i = 1; i < 30; ++i)
        AddFood(500, "Default");
    DayNightCycle::Instance()->SetNight();
    game.Step();
    // Added after nightfall, so the critter has to take up its night behaviour at birth and not at
    // a change of phase.
    const Ref<WanderingCreature> critter = AddCritter();

    // It stops 2.5 short of the food's centre, so it walks 9.5, which takes about 3.7 seconds at
    // 2.6 a second.
    ASSERT_TRUE(game.RunUntil([&] { return near->Health < 100; }, 5));
    EXPECT_FLOAT_EQ(critter->agent->speed, 2.6f);
    // One bite takes 6.5. The next 1.1 seconds have room for two more, 13 in all, which leaves
    // 80.5.
    EXPECT_FLOAT_EQ(near->Health, 93.5f);
    game.Run(1.1f);
    EXPECT_FLOAT_EQ(near->Health, 80.5f);
    // Half of the box is 1.5, so the critter stands 1 away from its face.
    EXPECT_NEAR(Vector3::Distance(critter->transform->Position(), near->transform->Position()), 2.5f, 0.1f);
    EXPECT_TRUE(critter->emissionMaterial->IsKeywordEnabled(Material::EmissionKeyword));
    EXPECT_THAT(Registered(), ElementsAre(critter)) << "born at night, and still listed for the hunters";
}

TEST_F(Critters, MoveOnToDistantFoodAndRunAtDawn)
{
    // The second is on no food layer, so only the registry knows of it.
    const Ref<Damageable> first = AddFood(2.4f);
    const Ref<Damageable> second = AddFood(-5.5f, "Default");
    // Little health is left, so that the critter finishes the first one early enough to reach the
    // second in the 6 seconds below.
    first->Health = 10;
    const Ref<WanderingCreature> critter = AddCritter();
    game.Step();
    DayNightCycle::Instance()->SetNight();
    ASSERT_TRUE(game.RunUntil([&] { return second->Health < 100; }, 6));
    // The reference turns false once its object has been destroyed.
    EXPECT_FALSE(first);

    DayNightCycle::Instance()->SetDay();
    const float healthAtDawn = second->Health;
    const Vector3 placeAtDawn = critter->transform->Position();
    // The two runs close in on the end of the flight: after 2.9 seconds the critter still runs at
    // three times its speed, and after 3.1 it is back to 2.
    game.Run(2.9f);
    EXPECT_FLOAT_EQ(critter->agent->speed, 6);
    EXPECT_NE(critter->transform->Position(), placeAtDawn);
    game.Run(0.2f);
    EXPECT_FLOAT_EQ(critter->agent->speed, 2);
    EXPECT_EQ(second->Health, healthAtDawn);
    EXPECT_FALSE(critter->emissionMaterial->IsKeywordEnabled(Material::EmissionKeyword));
}

// The eye material outlives the critter it was read from and is shared with the next one. When the
// last critter goes at night, none is left to dim it at dawn, so one born by day must do so
// itself.
TEST_F(Critters, BornByDayWithDimEyesAfterTheLastOfTheNightsCrittersIsGone)
{
    DayNightCycle::Instance()->SetNight();
    const Ref<WanderingCreature> nightOwl = AddCritter();
    game.Step();
    const Ref<Material> eyes = nightOwl->emissionMaterial;
    ASSERT_TRUE(eyes->IsKeywordEnabled(Material::EmissionKeyword));
    nightOwl->Take();
    // Lets the taken critter go before the day comes, so that it cannot dim the eyes.
    game.Step();

    DayNightCycle::Instance()->SetDay();
    game.Step();
    AddCritter();
    game.Step(2);
    EXPECT_FALSE(eyes->IsKeywordEnabled(Material::EmissionKeyword));

    DayNightCycle::Instance()->SetNight();
    game.Step();
    EXPECT_TRUE(eyes->IsKeywordEnabled(Material::EmissionKeyword));
}

TEST_F(Critters, DieOrAreTakenOnlyOnce)
{
    const Ref<WanderingCreature> bonked = AddCritter();
    const Ref<WanderingCreature> taken = AddCritter();
    game.Run(0.2f);
    // A critter that dies by the player's hand leaves a dazed one to pick up; see the next test
    // for a death without it.
    bonked->killedByPlayer = taken->killedByPlayer = true;
    bonked->Die();
    bonked->Die();
    EXPECT_FALSE(bonked->Take());
    EXPECT_TRUE(taken->Take());
    taken->Die();
    // Both leave the registry at once, before another frame runs.
    EXPECT_THAT(Registered(), IsEmpty());

    game.Run(4);
    EXPECT_EQ(Population(), 0);
    const auto dazed = FindObjectsOfType<TaskItemInteractable>();
    // Exactly one: a second death of the bonked critter, or a death of the taken one, would have
    // left more.
    ASSERT_EQ(dazed.size(), 1);
    EXPECT_NEAR(dazed[0]->transform->Position().y, 0, 0.02f);
}

TEST_F(Critters, SuccumbAtTheirNextUpdateUnlessProtected)
{
    const Ref<WanderingCreature> mortal = AddCritter();
    const Ref<WanderingCreature> pet = AddCritter("isProtected: true");
    game.Run(0.2f);
    // Damage that uses up the health does not kill within the call, so the mortal one is still
    // listed. The protected one is not in the registry at all.
    mortal->TakeDamage(100);
    pet->TakeDamage(100);
    EXPECT_THAT(Registered(), ElementsAre(mortal));
    game.Step();
    EXPECT_FALSE(mortal);
    EXPECT_TRUE(pet);
    EXPECT_FALSE(FindObjectOfType<TaskItemInteractable>());
}

TEST_F(Critters, BurrowStartsWithNineAndRefillsToTenAfterACleanup)
{
    // One spawn point is null, and the burrow must do with the other.
    game.Add("- {name: Burrow, prefab: creatures/spawner, components: {CreatureSpawner: {spawnPoints: [null, .]}}}");
    game.Step();
    EXPECT_EQ(Population(), 9);
    game.Run(11, 0.05f);
    EXPECT_EQ(Population(), 10);

    FindObjectOfType<WanderingCreature>()->Take();
    // The replacement is due between 8.5 and 9.5 seconds after the taking, which is 19.5 to 20.5
    // seconds after the first frame.
    game.Run(8.5f, 0.05f);
    EXPECT_EQ(Population(), 9);
    game.Run(1, 0.05f);
    EXPECT_EQ(Population(), 10);
}

TEST_F(Critters, NestGrowsWithItsUpgradeAndKeepsItsCrittersHome)
{
    const auto nest = game.Add<CreatureSpawner>(R"(
- {name: Nest, prefab: creatures/spawner, position: [5, 0, 5], components: {CreatureSpawner: {linkedToUpgrades: true}}}
- {name: Upgrades, components: {UpgradeManager: {definitions: [{id: nest}, {id: other}]}}})");
    const auto upgrades = UpgradeManager::Instance();
    nest->upgrade = upgrades->Find("nest");
    game.Step();
    // A nest linked to upgrades starts empty, unlike the burrow above with its nine.
    EXPECT_EQ(Population(), 0);

    upgrades->TryUpgrade("nest");
    // Another upgrade must leave the nest's limit at 10.
    upgrades->ApplyUpgrade(upgrades->Find("other"));
    EXPECT_EQ(nest->EffectiveMax(), 10);
    upgrades->ApplyUpgrade(nest->upgrade);
    upgrades->ApplyUpgrade(nest->upgrade);
    EXPECT_FLOAT_EQ(nest->EffectiveInterval(), 5 / 1.3f);

    // An interval of 5 / 1.3 is about 3.85 seconds, so 90 seconds have room for some 23 births.
    // The count of 13 is therefore set by the limit and not by the time.
    game.Run(90, 0.1f);
    EXPECT_EQ(Population(), 13);
    for (const Ref<WanderingCreature>& critter : Registered()) {
        EXPECT_TRUE(critter->spawnerMarker->ActiveSelf());
        EXPECT_THAT(critter->transform->Position(), IsNear(Vector3{5, 0, 5}, 0.6f));
    }
}

TEST_F(Critters, WanderFreelyOnceTheirNestIsGone)
{
    const auto nest = game.Add<CreatureSpawner>(
        "- {name: Nest, prefab: creatures/spawner, position: [5, 0, 5], components: {CreatureSpawner: "
        "{linkedToUpgrades: true, spawnInterval: 1, maxAlive: 4}}}");
    game.Run(30, 0.1f);
    ASSERT_EQ(Population(), 4);
    // Only the nest goes. Its critters must live on and no longer be held close to it, as those in
    // the test above are.
    Destroy(nest->gameObject);

    game.Run(60, 0.1f);
    ASSERT_EQ(Population(), 4);
    for (const Ref<WanderingCreature>& critter : FindObjectsOfType<WanderingCreature>())
        EXPECT_GT(Vector3::Distance(critter->transform->Position(), {5, 0, 5}), 2) << "it stands where its nest was";
}

TEST_F(Critters, TheOldestBonkedOnesMakeWayOnceAHundredLieAbout)
{
    std::vector<Ref<GameObject>> bonked;
    const auto bonk = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Each gets its own height, so that no two are put in the same spot.
            const Vector3 spot{0, static_cast<float>(bonked.size()), 0};
            bonked.push_back(Instantiate(Resources::LoadPrefab("creatures/bonked_critter"), spot, {}));
        }
        game.Step();
    };
    bonk(100);
    // With one gone, 99 are left, and three more make 102, so the two oldest must go. If the
    // destroyed one were still counted, a third would go too and only 99 would remain.
    DestroyImmediate(bonked[50]);
    bonk(3);

    EXPECT_FALSE(bonked[0] || bonked[1]);
    RemoveDead(bonked);
    EXPECT_EQ(bonked.size(), 100u);
}

TEST_F(Critters, SpawnerFarFromWalkableGroundWarnsAndSpawnsNothing)
{
    // At 30 above the ground, this burrow would otherwise start with its nine critters.
    game.Add("- {name: Burrow, prefab: creatures/spawner, position: [0, 30, 0]}");
    game.Step();
    EXPECT_EQ(Population(), 0);
    EXPECT_THAT(game.warnings, testing::Contains(testing::HasSubstr("no walkable ground")));
}

}  // namespace
}  // namespace cw
