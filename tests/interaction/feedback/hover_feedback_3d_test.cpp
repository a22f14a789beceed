/*
 * Checks how a hovered or selected card swells, tilts, plays sounds and returns to rest. Make
 * builds the card, stops game time and gathers events and started clips into one string, so their
 * order relative to each other can be compared. The tests then move the pointer or call the card
 * directly and read its scale and tilt. Most step two frames first, because the card needs them to
 * initialise.
 */
#include "interaction/feedback/hover_feedback_3d.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace cw {
namespace {

// Over is a screen point on the card and Away one beside it.
constexpr Vector2 Over{640, 360};
constexpr Vector2 Away{5, 5};

class HoverFeedback : public GameTest {
protected:
    Ref<HoverFeedback3D> card;
    std::string heard;

    void Make(const std::string& wobble = "{}")
    {
        // The resting scale is 2 rather than 1, so a card that swells from or returns to a fixed
        // scale of 1 is caught.
        card = game.Add<HoverFeedback3D>(R"(
- canvas: {}
  children:
    - scale: 2
      rect: {size: [100, 100]}
      children: [{name: Face, image: {}}, {name: Glow}]
      components:
        AudioSource: {}
        HoverFeedback3D:
          audioSettings: {hoverClip: ui_hover, clickClip: ui_click, source: .}
          options: {indicator: Glow}
          wobbleSettings: )" + wobble);
        card->OnHoverEnter().AddListener(nullptr, [this] { heard += "enter "; });
        card->OnHoverExit().AddListener(nullptr, [this] { heard += "exit "; });
        card->OnClick().AddListener(nullptr, [this] { heard += "click "; });
        AudioSystem::Get().started.AddListener(nullptr, [this](Ref<AudioClip> clip) { heard += clip->Name() + " "; });
        // Everything after this runs with game time stopped, so the card's motion has to follow
        // unscaled time.
        Time::SetScale(0);
    }

    Vector3 Scale() const { return card->transform->LocalScale(); }
    // Euler angles may read 359 for a tilt of -1; the signed difference from 0 keeps small tilts
    // small.
    float Tilt() const { return Mathf::DeltaAngle(0, card->transform->LocalEulerAngles().z); }
};

TEST_F(HoverFeedback, SwellsSoundsAndReturnsToRestWhileTheGameIsPaused)
{
    Make();
    game.Step(2);
    player.ClickAt(Over);
    // Selecting a card that is already hovered must add no second hover sound or enter event to
    // the string compared below.
    card->Select();
    game.Run(1);
    // The swell is a tenth of the resting scale, 2 * 1.1 = 2.2, and the tolerance leaves room for
    // the wobble.
    EXPECT_THAT(Scale(), IsNear(Vector3::One * 2.2f, 0.04f));
    EXPECT_TRUE(card->options.indicator->ActiveSelf());

    player.MoveMouseTo(Away);
    game.Run(0.3f);
    EXPECT_EQ(Scale(), Vector3::One * 2);
    EXPECT_EQ(Tilt(), 0);
    EXPECT_FALSE(card->options.indicator->ActiveSelf());
    EXPECT_EQ(heard, "ui_hover enter ui_click click exit ");
}

TEST_F(HoverFeedback, TheBurstRocksHarderThanTheSteadyWobble)
{
    Make();
    game.Step(2);
    card->Select();
    const auto widestTilt = [&](int frames) {
        float widest = 0;
        // Reads before stepping, so the second call carries on at the frame where the first
        // stopped. A burst longer than 31 frames would spoil the second result.
        for (; frames > 0; --frames, game.Step())
            widest = std::max(widest, std::abs(Tilt()));
        return widest;
    };
    EXPECT_THAT(widestTilt(31), testing::AllOf(testing::Gt(3), testing::Le(5)));
    EXPECT_NEAR(widestTilt(60), 1, 0.02f);
}

TEST_F(HoverFeedback, ThePointerIsIgnoredWithoutARaycastTargetAmongItsGates)
{
    Make();
    game.Step(2);
    card->GetComponentInChildren<Image>()->raycastTarget = false;
    // The new image could receive the pointer, but the card does not count it among its gates
    // until RefreshGates.
    card->gameObject->AddComponent<Image>();
    player.ClickAt(Over);
    EXPECT_EQ(heard, "");

    card->RefreshGates();
    player.ClickAt(Over);
    EXPECT_EQ(heard, "ui_click click ");
}

TEST_F(HoverFeedback, HidingItBeforeItInitialisesKeepsItsPoseAndItStillInitialises)
{
    Make();
    // One frame instead of two: the card is selected and hidden before it has recorded a resting
    // pose, and hiding must not apply an unset one.
    game.Step();
    card->Select();
    card->gameObject->SetActive(false);
    EXPECT_EQ(Scale(), Vector3::One * 2);

    card->gameObject->SetActive(true);
    game.Step(2);
    player.MoveMouseTo(Over);
    game.Run(1);
    EXPECT_THAT(Scale(), IsNear(Vector3::One * 2.2f, 0.04f));
}

TEST_F(HoverFeedback, AZeroAmplitudeOrFrequencyGivesASteadyPose)
{
    Make("{amplitude: 0, frequency: 0}");
    game.Step(2);
    card->Select();
    game.Run(0.25f);
    // Exact equality is possible here because no wobble is added to the swell.
    EXPECT_EQ(Scale(), Vector3::One * 2.2f);
    EXPECT_EQ(Tilt(), 0);
}

TEST_F(HoverFeedback, AResetIsNotUndoneByTheReturnToRest)
{
    Make();
    game.Step(2);
    card->Select();
    game.Step(3);
    card->Deselect();
    // Deselect has begun the way back from a half-swollen pose; the next frame must not carry that
    // on over the reset.
    card->ResetVisuals();
    game.Step();
    EXPECT_EQ(Tilt(), 0);
    EXPECT_EQ(Scale(), Vector3::One * 2);
}

}  // namespace
}  // namespace cw
