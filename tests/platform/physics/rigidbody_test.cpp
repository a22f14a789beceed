/*
 * Runs rigid bodies through small scenes and checks where they end up, how fast they move and
 * whether they sleep. Scenes are written as content text, built by the fixture's helpers, and then
 * advanced by seconds, by fixed steps or by direct calls to the simulation. The expected numbers
 * follow from a fixed step of 0.02 s, gravity of 9.81 and shapes one unit in size.
 */
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/game_test.h"

namespace cw {
namespace {

class RigidBodies : public GameTest {
protected:
    Ref<GameObject> AddFloor(const std::string& collider = "boxCollider: {}")
    {
        // The box is 1 high and centred at -0.5, so its top is at y = 0 and a unit shape rests on
        // it with its centre at 0.5.
        return game.Add("- {name: Floor, position: [0, -0.5, 0], scale: [40, 1, 40], " + collider + "}");
    }
    Ref<Rigidbody> AddBody(const std::string& fields) { return game.Add<Rigidbody>("- {name: Body, " + fields + "}"); }
    void FixedSteps(int count) { game.Step(count, Time::FixedDeltaTime); }
};

TEST_F(RigidBodies, ComeToRestOnEveryKindOfFloorAndFallWhenItGoes)
{
    for (const char* kind :
         {"boxCollider: {}", "meshCollider: {mesh: box}", "meshCollider: {mesh: box, convex: true}"}) {
        SCOPED_TRACE(kind);
        const Ref<GameObject> floor = AddFloor(kind);
        const std::array bodies{AddBody("position: [0, 2, 0], rigidbody: {}, boxCollider: {}"),
                                AddBody("position: [3, 2, 0], rigidbody: {}, sphereCollider: {}"),
                                AddBody("position: [6, 2, 0], rigidbody: {}, meshCollider: {mesh: cylinder}")};
        game.Run(5);
        for (const Ref<Rigidbody>& body : bodies) {
            EXPECT_NEAR(body->transform->Position().y, 0.5f, 0.01f);
            EXPECT_TRUE(body->IsSleeping());
        }
        // The bodies are asleep by now, so removing the floor has to wake them. One second of free
        // fall covers about 4.9, well past the limit of -3.
        DestroyImmediate(floor);
        game.Run(1);
        for (const Ref<Rigidbody>& body : bodies) {
            EXPECT_LT(body->Position().y, -3);
            DestroyImmediate(body->gameObject);
        }
    }
}

// A force of 10 on 2 kg for one step of 0.02 s gives 10 / 2 * 0.02 = 0.1, and Acceleration leaves
// out the mass to give 0.2. Impulse gives 10 / 2 = 5, and VelocityChange sets 10 directly. Five
// steps are run to show that a force acts during one step and is then used up.
TEST_F(RigidBodies, AnswerEachModeOfForce)
{
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 0.1f},
                                                  {ForceMode::Acceleration, 0.2f},
                                                  {ForceMode::Impulse, 5},
                                                  {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : speeds) {
        const Ref<Rigidbody> body = AddBody("rigidbody: {mass: 2, useGravity: false}, boxCollider: {}");
        body->AddForce({10, 0, 0}, mode);
        FixedSteps(5);
        EXPECT_THAT(body->LinearVelocity(), IsNear(Vector3{speed, 0, 0}, 1e-4f));
        DestroyImmediate(body->gameObject);
    }

    // A unit cube of 2 kg has an inertia of 1/3, and the blow has an arm of 0.5.
    const Ref<Rigidbody> body = AddBody("rigidbody: {mass: 2}, boxCollider: {}");
    body->AddForceAtPosition({1, 0, 0}, {0, 0, 0.5f}, ForceMode::VelocityChange);
    // The blow changes the velocity by 1, an impulse of 2 kg m/s. Times the arm of 0.5 and divided
    // by 1/3, that is a spin of 3. The struck point then moves at 1 + 3 * 0.5 = 2.5. No step is
    // run, so the change must show at once.
    EXPECT_THAT(body->AngularVelocity(), IsNear(Vector3{0, 3, 0}, 1e-4f));
    EXPECT_THAT(body->GetPointVelocity({0, 0, 0.5f}), IsNear(Vector3{2.5f, 0, 0}, 1e-4f));
}

TEST_F(RigidBodies, AreMadeOfTheirDescendantsColliders)
{
    AddFloor();
    // Rotation is frozen because the centre of mass, at x = 1, lies outside the box that touches
    // the floor, which spans 1.5 to 2.5; the body would tip over otherwise.
    const Ref<Rigidbody> body =
        AddBody(R"(position: [0, 3, 0], rigidbody: {freezeRotation: {x: true, y: true, z: true}},
        children: [{name: Low, position: [2, -1, 0], boxCollider: {}}, {name: High, boxCollider: {}}])");
    const auto low = body->transform->Find("Low")->GetComponent<Collider>();
    EXPECT_EQ(low->AttachedRigidbody(), body);
    EXPECT_THAT(body->CenterOfMass(), IsNear(Vector3{1, -0.5f, 0}, 1e-4f));
    game.Run(4);
    // The lower box reaches 1.5 below the body's origin, so the body stops at 1.5. Once that box
    // is detached, the upper one carries it at 0.5.
    EXPECT_THAT(body->Position(), IsNear(Vector3{0, 1.5f, 0}, 0.02f));

    low->transform->SetParent(nullptr);
    EXPECT_FALSE(low->AttachedRigidbody());
    game.Run(2);
    EXPECT_THAT(body->Position(), IsNear(Vector3{0, 0.5f, 0}, 0.02f));
}

TEST_F(RigidBodies, SleepOnWhileThingsPassThroughThemButNotWhenTheirFloorStopsBeingSolid)
{
    const Ref<GameObject> floor = game.Add("- {name: Floor, scale: [6, 1, 6], boxCollider: {}}");
    const Ref<GameObject> ghost = game.Add("- {name: Ghost, position: [0, 1, 0], layer: ViewModel, boxCollider: {}}");
    const Ref<GameObject> zone = game.Add("- {name: Zone, position: [0, 1, 0], boxCollider: {isTrigger: true}}");
    const Ref<Rigidbody> crate = AddBody("position: [0, 1, 0], rigidbody: {}, boxCollider: {}");
    ASSERT_TRUE(game.RunUntil([&] { return crate->IsSleeping(); }, 4));

    // Both passers overlap the crate and are moved within it. Neither a layer that ignores the
    // crate's nor a trigger may wake it.
    for (const Ref<GameObject>& passer : {ghost, zone})
        passer->transform->SetPosition({0.1f, 1, 0});
    FixedSteps(1);
    EXPECT_TRUE(crate->IsSleeping());

    // The floor stays in place, but its layer now ignores the crate's, so the sleeping crate has
    // to notice and fall.
    floor->SetLayer(ghost->Layer());
    game.Run(1);
    EXPECT_LT(crate->Position().y, -2);
}

TEST_F(RigidBodies, AreCarriedByAKinematicMoveEvenFromSleep)
{
    const Ref<Rigidbody> tray = AddBody("scale: [6, 1, 6], rigidbody: {isKinematic: true}, boxCollider: {}");
    const Ref<Rigidbody> crate = AddBody("position: [0, 1, 0], rigidbody: {}, boxCollider: {}");
    ASSERT_TRUE(game.RunUntil([&] { return crate->IsSleeping(); }, 4));

    const Vector3 velocity{1, 0.5f, 0};
    for (int step = 0; step < 200; ++step) {
        const Vector3 start = tray->Position();
        // MovePosition only sets a target: the tray stays at its start until the next step, which
        // carries it there and gives it the matching velocity.
        tray->MovePosition(start + velocity * Time::FixedDeltaTime);
        ASSERT_EQ(tray->Position(), start);
        Physics::Simulate(Time::FixedDeltaTime);
    }
    EXPECT_THAT(tray->LinearVelocity(), IsNear(velocity, 1e-3f));
    // 200 steps of 0.02 s last 4 s, so the tray travels (4, 2, 0) and the crate, starting at y =
    // 1, should reach (4, 3, 0). The tolerance leaves room for a little slip.
    EXPECT_THAT(crate->Position(), IsNear(Vector3{4, 3, 0}, 0.2f));
    // Without a new target, the tray must lose the velocity it had from being moved.
    FixedSteps(2);
    EXPECT_EQ(tray->LinearVelocity(), Vector3::Zero);
}

// At 70 a ball covers 1.4 in one step, while wall and ball together are only 0.3 thick, so testing
// positions at the end of steps alone could miss the wall. The slow ball returns at half its speed
// of 4, and the ghost would be near z = 140 after 2 s.
TEST_F(RigidBodies, BounceOffThinWallsUnlessTheirLayersIgnoreEachOther)
{
    game.Add("- {name: Wall, position: [0, 0, 5], scale: [9, 9, 0.1], boxCollider: {material: {bounciness: 0.5}}}");
    const std::string ball = "rigidbody: {useGravity: false}, sphereCollider: {radius: 0.1}";
    const Ref<Rigidbody> slow = AddBody("position: [-2, 0, 0], " + ball);
    const Ref<Rigidbody> fast = AddBody(ball);
    const Ref<Rigidbody> ghost = AddBody("position: [2, 0, 0], layer: ViewModel, " + ball);
    slow->SetLinearVelocity({0, 0, 4});
    fast->SetLinearVelocity({0, 0, 70});
    ghost->SetLinearVelocity({0, 0, 70});
    game.Run(2);
    EXPECT_NEAR(slow->LinearVelocity().z, -2, 0.3f);
    EXPECT_LT(fast->Position().z, 5);
    EXPECT_GT(ghost->Position().z, 100);
}

TEST_F(RigidBodies, MoveEvenlyAtAnyFrameRateAndAcceptBeingTurnedOrTeleported)
{
    const Ref<Rigidbody> body = AddBody("rigidbody: {useGravity: false}");
    body->SetLinearVelocity({144, 0, 0});
    game.Run(0.1f);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body->transform->Position().x;
        body->transform->SetEulerAngles({0, 5.0f * frame, 0});
        game.Step(1, 1.0f / 144);
        EXPECT_NEAR(body->transform->Position().x - before, 1, 0.001f);
        EXPECT_NEAR(body->transform->EulerAngles().y, 5.0f * frame, 0.01f);
    }
    // A teleport replaces the position but keeps the velocity: one step later x is 144 * 0.02 =
    // 2.88, with no trace of the old place.
    body->transform->SetPosition({0, 50, 0});
    FixedSteps(1);
    EXPECT_THAT(body->Position(), IsNear(Vector3{2.88f, 50, 0}, 0.01f));
}

TEST_F(RigidBodies, StepWhenTheSimulationModeSays)
{
    const Ref<Rigidbody> body = AddBody("rigidbody: {}");
    Physics::SetSimulationMode(SimulationMode::Script);
    game.Run(1);
    EXPECT_EQ(body->LinearVelocity().y, 0);
    Physics::SetSimulationMode(SimulationMode::Update);
    // In Update mode the step is as long as the frame, so 0.005 s of gravity gives about -0.049.
    game.Step(1, 0.005f);
    EXPECT_NEAR(body->LinearVelocity().y, -9.81f * 0.005f, 1e-5f);
}

TEST_F(RigidBodies, TumbleTheSameWayInEveryRun)
{
    const auto tumble = [&] {
        // Both runs draw their poses from Random, so they can match only if the restart also
        // resets its sequence. The final comparison is exact, without tolerance.
        game.Restart();
        AddFloor();
        std::vector<Ref<Rigidbody>> heap;
        for (int i = 0; i < 30; ++i) {
            heap.push_back(AddBody("rigidbody: {}, boxCollider: {}"));
            // The lowest centre is at 1.0, above a unit cube's half diagonal of 0.87, so no random
            // rotation starts a cube inside the floor.
            heap.back()->transform->SetPositionAndRotation(Random::InsideUnitSphere().WithY(1.0f + 1.2f * i),
                                                           Random::Rotation());
        }
        game.Run(5);
        std::vector<float> coordinates;
        for (const Ref<Rigidbody>& body : heap) {
            // A cube's centre cannot be lower than 0.5 above the floor in any pose, so less than
            // 0.45 means it sank in or fell off.
            EXPECT_GT(body->Position().y, 0.45f);
            coordinates.insert(coordinates.end(), {body->Position().x, body->Position().y, body->Position().z});
        }
        return coordinates;
    };
    EXPECT_EQ(tumble(), tumble());
}

}  // namespace
}  // namespace cw
