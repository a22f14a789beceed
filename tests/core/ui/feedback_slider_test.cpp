/*
 * Drives the shipped slider prefab with a simulated pointer and with direct calls, and checks the
 * order of its events, its sounds and the look of its parts. The fixture writes what it hears into
 * one string, so a test compares values and events in the order they came. Make has to run first,
 * since it builds the slider and attaches the listeners. It also stops game time, so the effects
 * tested here have to run without it.
 */
#include "core/ui/feedback_slider.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/game_test.h"

namespace cw {
namespace {

/// The shipped slider is 240 wide, in the middle of the screen.
Vector2 OnTrack(float share)
{
    // The track begins at x 520, so a share of 0.5 is x 640 and a share of 1.5 is x 880, 120 past
    // the right end.
    return {520 + 240 * share, 360};
}

class FeedbackSliders : public GameTest {
protected:
    Ref<FeedbackSlider> slider;
    std::string heard;
    std::map<std::string, int> sounds;

    // The fields are YAML laid over the prefab's own. Listeners are attached before the first
    // frame, so an event raised while the slider starts up would show in the heard string.
    void Make(const std::string& fields, int frames = 2)
    {
        slider = game.Add<FeedbackSlider>(
            "- {canvas: {}, children: [{prefab: ui/feedback_slider, components: {FeedbackSlider: {" + fields + "}}}]}");
        slider->OnValueChanged().AddListener(nullptr, [this](float value) { heard += Format("{:.3g} ", value); });
        slider->OnPress().AddListener(nullptr, [this] { heard += "press "; });
        slider->OnRelease().AddListener(nullptr, [this] { heard += "release "; });
        slider->events.onMinReached.AddListener(nullptr, [this] { heard += "min "; });
        slider->events.onMaxReached.AddListener(nullptr, [this] { heard += "max "; });
        AudioSystem::Get().started.AddListener(nullptr, [this](Ref<AudioClip> clip) { ++sounds[clip->Name()]; });
        Time::SetScale(0);
        game.Step(frames);
    }

    Transform& Handle() const { return *slider->references.handle->transform; }
    float HandleX() const { return slider->references.HandleRect()->anchoredPosition.x; }
};

TEST_F(FeedbackSliders, APressJumpsToThePointerAndADragFollowsItPastTheEnds)
{
    Make("valueSettings: {value: 0}");
    // The value changes before the press is reported. Past the end it stays at 1, and in the
    // second drag it stays at 0, so nothing more is heard until the release.
    player.Drag(OnTrack(0.5f), OnTrack(1.5f));
    player.Drag(OnTrack(0), OnTrack(-1));
    EXPECT_EQ(heard, "0.5 press 0.75 1 max release 0 min press release ");
}

TEST_F(FeedbackSliders, StepsAreMagneticAndWholeNumbersRoundToEven)
{
    Make("valueSettings: {maxValue: 10, useSteps: true}, audioSettings: {stepClip: pop}");
    // Of 10, the shares are 3.05, 3 and 3.5. The first is pulled to 3, the second changes nothing,
    // and the third is too far from a step to be pulled.
    for (const float share : {0.305f, 0.3f, 0.35f})
        slider->SetNormalizedValue(share);
    EXPECT_EQ(sounds["pop"], 2);

    slider->valueSettings.wholeNumbers = true;
    // 2.5 rounds to the even 2, and 2.4 then rounds to the same 2, so one change is heard.
    slider->SetNormalizedValue(0.25f);
    slider->SetValue(2.4f);
    EXPECT_EQ(heard, "3 3.5 2 ");
    EXPECT_FLOAT_EQ(slider->Percent(), 20);
}

TEST_F(FeedbackSliders, ChangingABoundMovesTheHandleSilently)
{
    Make("valueSettings: {value: 0.5}");
    // 0.5 out of 2 is a share of 0.25, which puts the handle at (0.25 - 0.5) * 240 = -60 from the
    // middle.
    slider->SetMaxValue(2);
    game.Run(0.2f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(slider->references.fill->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(HandleX(), -60);
    EXPECT_EQ(heard, "");

    // A maximum below the value of 0.5 reports that the maximum is reached, but no new value.
    // Raising it again is silent.
    slider->SetMaxValue(0.25f);
    slider->SetMaxValue(1);
    slider->SetToMax();
    EXPECT_EQ(heard, "max 1 max ");
}

TEST_F(FeedbackSliders, TheEffectsPlayAndSettleWhileTheGameIsPaused)
{
    Make("audioSettings: {loopDragSound: true, dragClip: pop, dragSoundInterval: 0.095}");
    const Color restColor = slider->references.fill->color;
    player.MoveMouseTo(OnTrack(0.75f));
    player.KeyDown(KeyCode::Mouse0);
    game.Step(59);
    EXPECT_EQ(sounds["pop"], 10);
    EXPECT_FLOAT_EQ(Handle().LocalScale().x, 1.2f);
    // 3 * sin(4) is about -2.27 degrees. DeltaAngle is needed because the same angle can be read
    // as 357.73.
    EXPECT_NEAR(Mathf::DeltaAngle(0, Handle().LocalEulerAngles().z), 3 * std::sin(4.0f), 0.2f);
    EXPECT_EQ(slider->references.fill->color, slider->colorSettings.pressedColor);

    player.KeyUp(KeyCode::Mouse0);
    // The bounce after the release goes above the resting scale and comes back, so its peak, 1.1 *
    // 1.15 = 1.265, has to be caught frame by frame. It settles at 1.1 and not at 1 while the
    // pointer still rests there.
    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        peak = std::max(peak, Handle().LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.1f * 1.15f, 1e-3f);
    EXPECT_FLOAT_EQ(Handle().LocalScale().x, 1.1f);
    EXPECT_TRUE(Handle().LocalRotation() == Quaternion::Identity);
    EXPECT_EQ(slider->references.fill->color, restColor);
    EXPECT_TRUE(slider->references.highlightA->ActiveSelf());
}

TEST_F(FeedbackSliders, HidingItBeforeItInitialisesOrWhileItIsHeldLeavesItWorking)
{
    // One frame instead of two, so that the slider is hidden before it has initialised.
    Make("", 1);
    const Ref<GameObject> object = slider->gameObject;
    object->SetActive(false);
    object->SetActive(true);
    game.Step(2);

    player.MoveMouseTo(OnTrack(0.25f));
    player.KeyDown(KeyCode::Mouse0);
    game.Step(3);
    // Hiding ends the press without a key up. No frame follows, so the scale and the fill have to
    // be right at once.
    object->SetActive(false);
    slider->SetValue(0.75f);
    EXPECT_EQ(heard, "0.25 press release 0.75 ");
    EXPECT_EQ(Handle().LocalScale(), Vector3::One);
    EXPECT_FLOAT_EQ(slider->references.fill->FillAmount(), 0.75f);
}

TEST_F(FeedbackSliders, WithoutAHandleItComplainsAndIgnoresThePointer)
{
    Make("references: {handle: null}");
    player.ClickAt(OnTrack(0.9f));
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace cw
