// Whatever the yard lets a player climb onto, L brings the player down from it to the floor.

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"
#include "playthroughs/yard.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"

#include <fmt/ranges.h>

namespace cw {
namespace {

/// A jump lifts the feet about 1.1 m; a step up takes a little more.
constexpr float HighestJump = 1.7f;
/// Where the yard's floors are, give or take a kerb.
constexpr float FloorHeight = 0.3f;
/// From the middle of a row of machines to the middle of the open way in front of it.
constexpr float Aisle = 2.5f;
/// Where the hedges and the gates between them stop anybody, as high as the yard's bounds.
constexpr float HedgeTop = 42;
/// Between two hops, which the stuck recovery refuses in quick succession.
constexpr float HopCooldown = 5;

struct Top {
    std::string name;
    Bounds bounds;
};

Vector3 MiddleOfTop(const Bounds& bounds)
{
    return {bounds.center.x, bounds.Max().y, bounds.center.z};
}

bool OnFloor()
{
    return SimulatedPlayer::Position().y < FloorHeight &&
           PlayerCharacterController::Instance()->CapsuleMotor->GroundContact().StableGround;
}

class Climber : public YardPlayer {
public:
    using YardPlayer::YardPlayer;

    /// Runs at the top from beside it, jumps, and lets go of W once over it. True when the feet end up on it.
    bool JumpOnto(const Bounds& top)
    {
        const Vector3 middle = MiddleOfTop(top);
        GoTo(middle, std::max(top.extents.x, top.extents.z) + 1.2f);
        LookAt(middle);
        const auto over = [&] {
            const Vector3 feet = Position();
            return std::abs(feet.x - middle.x) < top.extents.x && std::abs(feet.z - middle.z) < top.extents.z;
        };
        KeyDown(KeyCode::W);
        game.Step(2);
        Press(KeyCode::Space);
        const bool reached = game.RunUntil(over, 1.5f);
        KeyUp(KeyCode::W);
        game.Run(1);
        return reached && Position().y > top.Max().y - 0.1f;
    }

    /// Pushes both ways at once, which gets nowhere, until the offer of a hop shows, and takes it.
    void HopFree()
    {
        KeyDown(KeyCode::W);
        KeyDown(KeyCode::S);
        const bool offered = game.RunUntil([&] { return Sees("Stuck? Press L"); }, 4);
        Press(KeyCode::L);
        KeyUp(KeyCode::W);
        KeyUp(KeyCode::S);
        game.Run(1.5f);
        EXPECT_TRUE(offered) << "at " << testing::PrintToString(Position());
    }

    /// Hops free from up there, though walking off might do, and waits until another hop would be allowed.
    void GetDown()
    {
        HopFree();
        game.Run(HopCooldown);
    }
};

/// The fixed things that a jump from the floor can reach the top of.
std::vector<Top> SceneryTops()
{
    std::vector<Top> tops;
    for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
        const Bounds bounds = collider->GetBounds();
        const bool fixed = !collider->IsTrigger() && !collider->AttachedRigidbody() &&
                           !collider->GetComponentInParent<PlayerCharacterController>() &&
                           !collider->GetComponentInParent<Damageable>() &&
                           !collider->GetComponentInParent<WanderingCreature>();
        if (fixed && bounds.Max().y > FloorHeight && bounds.Max().y < HighestJump && bounds.Size().y < HighestJump)
            tops.push_back({collider->gameObject->Path(), bounds});
    }
    return tops;
}

Bounds BoundsOf(const GameObject& machine)
{
    std::optional<Bounds> all;
    for (const Ref<Collider>& collider : machine.GetComponentsInChildren<Collider>())
        if (!collider->IsTrigger()) {
            if (all)
                all->Encapsulate(collider->GetBounds());
            else
                all = collider->GetBounds();
        }
    return all.value_or(Bounds{machine.transform->Position(), {}});
}

TEST_F(Playthrough, UnstuckEverywhereOnTheYardsScenery)
{
    Climber yard{game};
    yard.Start();
    std::vector<std::string> climbed, missed;
    for (const Top& top : SceneryTops()) {
        if (!yard.JumpOnto(top.bounds)) {
            missed.push_back(top.name);
            continue;
        }
        climbed.push_back(top.name);
        yard.GetDown();
        EXPECT_TRUE(OnFloor()) << "stuck on " << top.name << " at " << testing::PrintToString(yard.Position());
    }
    EXPECT_GE(climbed.size(), 8u) << "climbed " << fmt::to_string(fmt::join(climbed, ", ")) << "; missed "
                                  << fmt::to_string(fmt::join(missed, ", "));
}

TEST_F(Playthrough, UnstuckEverywhereOnTopOfTheMachines)
{
    const std::vector<std::string> machines{
        "wheel",    "nest",         "catcher",   "carrier",   "hunter",        "drone",          "turret",
        "pile",     "grow_plot",    "feeder",    "generator", "fluff_spinner", "sell_container", "press",
        "splitter", "pass_through", "assembler", "belt_plot", "belt_feeder",   "timed_producer"};
    Climber yard{game};
    yard.Start({.owned = machines});
    std::vector<std::string> climbed;
    for (std::size_t each = 0; each < machines.size(); ++each) {
        const float x = -10 + 5 * static_cast<float>(each % 5);
        const float z = -8 + 5 * static_cast<float>(each / 5);
        const Ref<GameObject> machine = yard.Place(machines[each], {x, 0, z});
        // Along the aisle in front of its row, since a hop may have put the player among the machines of the last.
        yard.GoTo({yard.Position().x, 0, z - Aisle});
        yard.GoTo({x, 0, z - Aisle});
        const Bounds bounds = BoundsOf(*machine);
        if (bounds.Max().y > HighestJump || !yard.JumpOnto(bounds))
            continue;
        climbed.push_back(machines[each]);
        yard.GetDown();
        EXPECT_TRUE(OnFloor()) << "stuck on the " << machines[each] << " at "
                               << testing::PrintToString(yard.Position());
    }
    EXPECT_GE(climbed.size(), 8u) << "climbed " << fmt::to_string(fmt::join(climbed, ", "));
}

TEST_F(Playthrough, UnstuckEverywhereOnTheHedgesThatABuildLeadsUpTo)
{
    Climber yard{game};
    yard.Start();
    // A jump from the floor does not reach them.
    const Bounds gap{{-18, 0, 16}, {0.4f, HedgeTop / 2, 0.3f}};
    EXPECT_FALSE(yard.JumpOnto(gap));

    // Nor does anything built (see the stair by the gate), but be put on top of them all the same: along each run, at
    // the corners where they meet and by the gates.
    for (const Vector3 top : {Vector3{-18, HedgeTop, 16}, Vector3{-13, HedgeTop, 16}, Vector3{-13, HedgeTop, 30},
                              Vector3{13, HedgeTop, 16}, Vector3{8, HedgeTop, 16}, Vector3{-34, HedgeTop, 16},
                              Vector3{-23.8f, HedgeTop, 16}, Vector3{29, HedgeTop, 16}}) {
        PlayerCharacterController::Instance()->CapsuleMotor->Teleport(top + Vector3{0, 0.05f, 0}, Quaternion::Identity);
        game.Run(0.5f);
        ASSERT_GT(yard.Position().y, HedgeTop - 1) << "put on the hedge at " << testing::PrintToString(top);
        yard.HopFree();
        EXPECT_TRUE(OnFloor()) << "hopped from the hedge at " << testing::PrintToString(top) << " to "
                               << testing::PrintToString(yard.Position());
        game.Run(HopCooldown);
    }
}

TEST_F(Playthrough, UnstuckNoStairBuiltByAGateLeadsOverIt)
{
    Climber yard{game};
    yard.Start({.owned = {"block_plan"}});
    // Four steps of two blocks each, one block higher each, up to the top of the toy factory's closed gate, which the
    // last one touches. That takes all twenty blocks.
    constexpr float rowZ = 15;
    constexpr int steps = 4;
    const auto stepX = [](int step) { return 18.5f + 2 * static_cast<float>(step); };
    const auto stepTop = [&](int step, float height) {
        return Bounds{{stepX(step), height / 2, rowZ}, {1, height / 2, 0.5f}};
    };
    // The farther block first, so that the nearer one is not in the way; likewise the farther steps.
    const auto raise = [&](int step, float from) {
        for (const float half : {0.5f, -0.5f}) {
            yard.LookAt({stepX(step) + half, from, rowZ});
            yard.Press(KeyCode::Mouse0);
        }
    };
    yard.GoTo({stepX(0) - 2, 0, rowZ});
    yard.ChooseFromCollection("block_plan");
    for (int step = steps - 1; step >= 0; --step)
        raise(step, 0);
    for (int standing = 0; standing < steps; ++standing) {
        const float height = static_cast<float>(standing) + 1;
        ASSERT_TRUE(yard.JumpOnto(stepTop(standing, height))) << "onto step " << standing;
        for (int raised = steps - 1; raised > standing; --raised)
            raise(raised, height);
    }

    yard.LookAt({stepX(steps - 1), 5, 19});
    yard.KeyDown(KeyCode::W);
    for (int jump = 0; jump < 3; ++jump) {
        yard.Press(KeyCode::Space);
        game.Run(1);
    }
    yard.KeyUp(KeyCode::W);
    game.Run(1);
    EXPECT_LT(yard.Position().z, 15.8f) << "over the gate at " << testing::PrintToString(yard.Position());
    yard.GetDown();
    EXPECT_TRUE(OnFloor()) << "at " << testing::PrintToString(yard.Position());
}

TEST_F(Playthrough, UnstuckNeverHopsThroughAHedgeIntoAGatedArea)
{
    Climber yard{game};
    yard.Start();
    // In the corner by the toy works' hedge the ring finds open floor beyond the hedge before any on this side of it.
    for (const Vector3 spot : {Vector3{38, 0, 15.1f}, Vector3{39.3f, 0, 14}, Vector3{-38, 0, 15.1f}}) {
        yard.GoTo(spot, 1);
        yard.GetDown();
        EXPECT_LT(yard.Position().z, 15.8f)
            << "from " << testing::PrintToString(spot) << " to " << testing::PrintToString(yard.Position());
        EXPECT_TRUE(OnFloor()) << "at " << testing::PrintToString(yard.Position());
    }
}

TEST_F(Playthrough, NoJumpReachesAHedgeTopAndLHopsClearOfAHedgeOrAGatePostThatTheOfferShowsAgainst)
{
    Climber yard{game};
    yard.Start();
    // Pressed against the felt mill's hedge and its gate posts, jumping as well, the player stays on the floor below
    // the hedge's top, is offered a hop, and lands in the open, where W walks on.
    for (const Vector3 wall : {Vector3{5, 1, 16}, Vector3{-20, 1, 16}, Vector3{2.2f, 1, 16}, Vector3{-2.2f, 1, 16}}) {
        yard.GoTo(wall - Vector3{0, 0, 1.2f}, 0.3f);
        yard.LookAt(wall);
        yard.KeyDown(KeyCode::W);
        float highest = 0;
        for (int jump = 0; jump < 3; ++jump) {
            yard.Press(KeyCode::Space);
            for (int frame = 0; frame < 40; ++frame, game.Step())
                highest = std::max(highest, yard.Position().y);
        }
        EXPECT_LT(highest, HighestJump) << "a jump at " << testing::PrintToString(wall);
        ASSERT_TRUE(game.RunUntil([&] { return yard.Sees("Stuck? Press L"); }, 4)) << testing::PrintToString(wall);
        yard.Press(KeyCode::L);
        yard.KeyUp(KeyCode::W);
        game.Run(1);
        const Vector3 landed = yard.Position();
        EXPECT_TRUE(OnFloor()) << "at " << testing::PrintToString(landed);
        EXPECT_LT(landed.z, wall.z - 1.5f)
            << "hopped along " << testing::PrintToString(wall) << " to " << testing::PrintToString(landed);
        yard.KeyDown(KeyCode::W);
        game.Run(1);
        yard.KeyUp(KeyCode::W);
        EXPECT_GT(Vector3::Distance(yard.Position(), landed), 1) << "walks on from " << testing::PrintToString(landed);
        game.Run(HopCooldown);
    }
}

TEST_F(Playthrough, UnstuckKeyIsListedAmongTheControls)
{
    game.Start(0);
    player.Click("Open controls");
    EXPECT_THAT(player.Read("Controls panel/Actions/Fixed keys"),
                testing::HasSubstr("L hops you free when you are stuck"));
}

}  // namespace
}  // namespace cw
