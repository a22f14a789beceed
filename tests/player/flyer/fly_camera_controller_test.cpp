/*
 * Flies the camera with simulated keys and checks its bounds, its fading screen signal and its
 * catching beam. The fixture builds an edge image, a view carrying the screen effect and a flyer
 * whose controller refers to both by path. A test must call AddFlyer before it touches the flyer
 * reference, which is empty until then.
 */
#include "core/effects/retro_screen_effect.h"
#include "interaction/controller/hands.h"
#include "interaction/hands_test.h"
#include "interaction/interactables/machines/hand_over_station.h"
#include "platform/rendering/line_renderer.h"
#include "platform/ui/graphic.h"
#include "player/flyer/fly_camera_controller.h"

namespace cw {

namespace {

class Flyer : public HandsTest {
protected:
    Ref<FlyCameraController> flyer;

    void AddFlyer(const std::string& pose)
    {
        AddPlayerAnd(R"(
- {name: Edge, components: {Image: {}}}
- {name: View, components: {RetroScreenEffectLite: {paramG: 0, paramB: 0.9}}}
- name: Flyer
  )" + pose + R"(
  components:
    FlyCameraController: {ViewTransform: /View, EdgeIndicator: /Edge, ScreenEffect: /View, CatchPrefab: prefabs/creatures/dazed_critter}
    HandOverStation: {}
)");
        flyer = FindObjectOfType<FlyCameraController>();
    }
};

TEST_F(Flyer, PressedAgainstAFaceItsWarningStaysOnBetweenPhysicsSteps)
{
    // A physics step lasts 0.02 s, so four or five of these frames fall between two steps. A
    // warning shown only in frames with a physics step would fail the check below.
    constexpr float fastFrame = 1.0f / 240;
    AddFlyer("position: [0, 0, 24]");
    player.KeyDown(KeyCode::W);
    game.Run(1);
    for (int frame = 0; frame < 240; ++frame) {
        game.Step(1, fastFrame);
        ASSERT_TRUE(GameObject::Find("Edge")) << frame;
        ASSERT_NEAR(flyer->transform->Position().z, 25, 0.001f);
        ASSERT_GE(flyer->EdgeIndicator->color.a, 0.299f);
    }
    player.KeyUp(KeyCode::W);
    player.Hold(KeyCode::S, 0.5f);
    EXPECT_FALSE(GameObject::Find("Edge"));
}

TEST_F(Flyer, KeepsItsAuthoredPitchAndLosesItsSignalNearTheTop)
{
    AddFlyer("rotation: [-10, 0, 0]");
    EXPECT_NEAR(flyer->ViewTransform->EulerAngles().x, 350, 0.01f);
    // The signal falls from 0.9 to 0.3 over the last 5 m, with the square of the distance: halfway
    // up it has lost a quarter of 0.6, leaving 0.75, where a straight line would give 0.6.
    for (const auto& [height, signal] : {std::pair{20.0f, 0.9f}, {22.5f, 0.75f}, {25.0f, 0.3f}}) {
        flyer->transform->SetPosition({0, height, 0});
        game.Step(2);
        EXPECT_NEAR(flyer->ScreenEffect->paramB, signal, 0.001f);
    }
}

TEST_F(Flyer, ReelsInOneCatchAndKeepsItUntilTheHandsAreFree)
{
    AddFlyer("position: [0, 0, 0]");
    const auto addCritter = [&] {
        return game.Add("- {position: [0, 0.5, 11], boxCollider: {}, components: {WanderingCreature: {}}}");
    };
    const auto first = addCritter();
    player.Press(KeyCode::Mouse0);
    EXPECT_FALSE(first);
    const auto beam = flyer->GetComponentInChildren<LineRenderer>();
    game.Run(0.8f);
    EXPECT_TRUE(beam->Enabled());
    game.Run(0.3f);
    EXPECT_FALSE(beam->Enabled());

    // This critter stands where the first one did, but the beam must spare it while the first
    // catch is still held.
    const auto second = addCritter();
    player.Press(KeyCode::Mouse0);
    EXPECT_TRUE(second);

    const auto station = flyer->GetComponent<HandOverStation>();
    // With full hands Interact must leave the catch in the station, so the prompt goes on offering
    // it.
    Hands::Fill();
    station->Interact();
    EXPECT_EQ(station->GetPrompt(), "Take the catch [E]");
    Hands::Empty();
    station->Interact();
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_FALSE(station->CanInteract());
}

}  // namespace

}  // namespace cw
