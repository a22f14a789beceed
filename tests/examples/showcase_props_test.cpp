/*
 * Loads example props from scene text and drives them with fixed steps or frames, comparing the
 * outcome with numbers that can be worked out by hand. The platform and pads run on fixed steps,
 * while the readout and the crowd run on frames. Where a prop reacts to a character or to typed
 * text, its handler is called directly, so the order of calls inside a test is part of what it
 * checks.
 */
#include "examples/props/crowd_stress_test.h"
#include "examples/props/frame_rate_readout.h"
#include "examples/props/planet_gravity_driver.h"
#include "examples/props/sine_agent_driver.h"
#include "examples/props/teleport_pad.h"
#include "platform/ui/text.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/kinematic_platform_body.h"
#include "support/arena_test.h"

namespace cw {
namespace {

using ShowcaseProps = ArenaTest;

TEST_F(ShowcaseProps, AnOscillatingPlatformSlidesAndSpinsFromItsStartingPose)
{
    const auto platform = game.Add<KinematicPlatformBody>(R"(
- prefab: examples/moving_platform
  position: [0, 5, 0]
  rotation: [0, 30, 0]
  components: {OscillatingPlatformDriver: {platform: ., translationAxis: [0, 0, 7]}})");
    FixedSteps(100);
    // 100 fixed steps at 50 a second make 2 seconds, and 10 * sin(2) is 9.093. The axis gives only
    // a direction, so its length of 7 does not scale the travel, and the 30 degree turn does not
    // bend the path.
    EXPECT_THAT(platform->SimPosition(), IsNear(Vector3{0, 5, 9.093f}, 0.1f));
    // The spin adds to the starting angle: 30 degrees plus 2 seconds at 10 degrees a second.
    EXPECT_NEAR(platform->SimRotation().EulerAngles().y, 50, 0.3f);
}

TEST_F(ShowcaseProps, ThePlanetGivesBackTheCharactersOwnGravityHoweverOftenItIsTold)
{
    game.Start(4);
    game.Step();
    const Ref<PlanetGravityDriver> planet = FindObjectOfType<PlanetGravityDriver>();
    const Ref<PlayerCharacterController> character = PlayerCharacterController::Instance();
    const Vector3 own = character->GravityVector;
    // Leaving without having entered must not write a gravity that was never stored.
    planet->OnCharacterLeft(character);
    EXPECT_EQ(character->GravityVector, own);

    for (int visit = 0; visit < 2; ++visit) {
        planet->OnCharacterEntered(character);
        // These steps let the planet's pull reach the character before the second entry, which
        // must not store that pull as the character's own.
        FixedSteps(2);
    }
    EXPECT_GT(character->GravityVector.y, 0);
    planet->OnCharacterLeft(character);
    FixedSteps(2);
    EXPECT_EQ(character->GravityVector, own);
}

TEST_F(ShowcaseProps, PadsSwallowOneEntryAfterAnArrivalWhateverEnters)
{
    AddFloor();
    const auto home = game.Add<TeleportPad>(R"(
- {name: Home, prefab: examples/teleport_pad, components: {TeleportPad: {destination: /Away}}}
- {name: Away, prefab: examples/teleport_pad, position: [10, 0, 0], rotation: [0, 90, 0],
   components: {TeleportPad: {destination: /Home}}})");
    const Ref<TeleportPad> away = GameObject::Find("Away")->GetComponent<TeleportPad>();
    std::vector<Ref<PlayerCharacterController>> sent;
    home->onTeleported.AddListener(nullptr,
                                   [&](Ref<PlayerCharacterController> character) { sent.push_back(character); });
    FixedSteps(2);
    // The ball spends the pending arrival although it is no character, so the agent that follows
    // is sent on at once.
    home->SetArrivalPending(true);
    const auto ball = game.Add("- {prefab: examples/ball, position: [0, 0.5, 0]}");
    FixedSteps(2);
    EXPECT_FALSE(home->ArrivalPending());
    Destroy(ball);

    const auto agent = game.Add<PlayerCharacterController>("- {prefab: examples/agent}");
    const auto at = [&] { return agent->transform->Position(); };
    FixedSteps(5);
    EXPECT_THAT(at(), IsNear(Vector3{10, 0, 0}, 0.1f));
    EXPECT_NEAR(agent->transform->EulerAngles().y, 90, 1);
    EXPECT_THAT(sent, testing::ElementsAre(agent));
    // Arriving at Away counts as an entry there and uses up its flag; otherwise the agent would
    // bounce straight back.
    EXPECT_FALSE(away->ArrivalPending());

    // The agent has to leave the pad first, so that coming back is a new entry.
    agent->CapsuleMotor->Teleport({20, 0, 0}, Quaternion::Identity);
    FixedSteps(2);
    agent->CapsuleMotor->Teleport({10, 0, 0}, Quaternion::Identity);
    FixedSteps(5);
    EXPECT_THAT(at(), IsNear(Vector3{0, 0, 0}, 0.1f));
    EXPECT_FALSE(home->ArrivalPending());
}

TEST_F(ShowcaseProps, TheReadoutShowsItsLastTextForRatesItHasNoneFor)
{
    const auto readout =
        game.Add<FrameRateReadout>("- {name: Screen, canvas: {}, children: [{prefab: examples/frame_rate}]}");
    for (int pair = 0; pair < 10; ++pair) {
        game.Step(1, 0.1f);
        game.Step(1, 0.002f);
    }
    EXPECT_EQ(readout->minimumLabel->text, "10");
    // Twenty frames in 10 * 0.102 = 1.02 seconds give 19.6, cut to 19. Averaging the rates 10 and
    // 500 would give 255.
    EXPECT_EQ(readout->averageLabel->text, "19");
    // A frame of 0.002 seconds is a rate of 500, beyond the texts, so the last one stands in.
    EXPECT_EQ(readout->maximumLabel->text, "-");

    Time::SetScale(0);
    game.Step(150);
    EXPECT_EQ(readout->averageLabel->text, "-");
    // With no texts left there is not even a last one to fall back on, and updating must still
    // work.
    readout->numberTexts.clear();
    game.Step(100);
    EXPECT_EQ(readout->fixedRateLabel->text, "50");
}

TEST_F(ShowcaseProps, TheCrowdStandsInASquareAndAnyCountIsSafe)
{
    game.Start(5);
    game.Step(2);
    const Ref<CrowdStressTest> crowd = FindObjectOfType<CrowdStressTest>();
    const auto& agents = crowd->agentDriver->agents;
    // Only "10" is a usable count; the empty, mixed and overflowing texts after it must leave it
    // in place.
    for (const char* text : {"10", "", "7 dwarves", "99999999999"})
        crowd->OnCountEdited(text);
    crowd->Spawn();
    ASSERT_EQ(agents.size(), 10u);
    // Ten agents need a square of side 4, spaced 2 apart from -4. Index 9 is 2 * 4 + 1, giving x =
    // 2 * 2 - 4 = 0 and z = 1 * 2 - 4 = -2.
    EXPECT_EQ(agents[5]->transform->Position(), (Vector3{-2, 0, -2}));
    EXPECT_EQ(agents[9]->transform->Position(), (Vector3{0, 0, -2}));

    crowd->OnCountEdited("-4");
    crowd->Spawn();
    game.Step();
    // Inactive agents are searched too, so merely hiding the old crowd would fail here.
    EXPECT_THAT(FindObjectsOfType<PlayerCharacterController>(Include::Inactive), testing::IsEmpty());
}

}  // namespace
}  // namespace cw
