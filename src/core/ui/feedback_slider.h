/*
 * Declares a slider whose value lives in its settings, with the matching share of the range cached
 * beside it. Setters by value and by share meet in Store, and a real change goes on through
 * Refresh to the display and the events. The value half and the effects half share the private
 * state: effects read `isPressed`, `isHovered` and `normalizedValue`, and work from the rest pose
 * that Initialize records.
 */
#pragma once

#include "core/ui/feedback_slider_settings.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_events.h"

namespace cw {

/// A horizontal slider that answers the pointer with motion, colour and sound, in real time so that it works while
/// the game is paused. It ignores the pointer until it has initialised, one frame after Start.
class FeedbackSlider : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IDragHandler {
public:
    SliderReferences references;
    SliderValueSettings valueSettings;
    SliderPressSettings pressSettings;
    // Holds the fill's glide and pulse; the size of a hovered handle is in `pressSettings`.
    SliderFillSettings hoverSettings;
    SliderAudioSettings audioSettings;
    // With `tintFill` on, Initialize replaces `normalColor` with the colour the fill has then.
    SliderColorSettings colorSettings;
    SliderEvents events;

    static void Describe(Schema<FeedbackSlider>& schema);

    // Reads the setting itself, so a direct write to `valueSettings` shows here at once, but on
    // screen only after OnValidate.
    float Value() const { return valueSettings.value; }
    void SetValue(float value) { ChangeValue(value, Notify::Yes); }
    void SetValueWithoutNotify(float value) { ChangeValue(value, Notify::No); }
    void SetToMin() { SetValue(MinValue()); }
    void SetToMax() { SetValue(MaxValue()); }
    // In a range of 2 to 10 this asks for 6; ChangeValue still rounds it if only whole numbers are
    // allowed.
    void SetToMiddle() { SetValue((MinValue() + MaxValue()) / 2); }

    // From 0 at the minimum to 1 at the maximum. It means little before initialisation, when it
    // may still be the default 0.5.
    float NormalizedValue() const { return normalizedValue; }
    float Percent() const { return normalizedValue * 100; }
    /// Unlike SetValue, these two feel the magnetic steps.
    void SetNormalizedValue(float share) { ChangeNormalizedValue(share, Notify::Yes); }
    void SetNormalizedValueWithoutNotify(float share) { ChangeNormalizedValue(share, Notify::No); }

    float MinValue() const { return valueSettings.minValue; }
    float MaxValue() const { return valueSettings.maxValue; }
    /// These clamp the value into the new range without raising `onValueChanged`.
    void SetMinValue(float bound);
    void SetMaxValue(float bound);

    bool Interactable() const { return valueSettings.interactable; }
    /// Turning it off lets go of the handle.
    void SetInteractable(bool interactable);
    // Stays false for good if a reference was missing at initialisation.
    bool IsInteractable() const { return initialized && Interactable() && Enabled(); }
    bool IsPressed() const { return isPressed; }
    bool IsHovered() const { return isHovered; }

    SliderValueEvent& OnValueChanged() { return events.onValueChanged; }
    Event<>& OnPress() { return events.onPress; }
    Event<>& OnRelease() { return events.onRelease; }
    Event<>& OnHoverEnter() { return events.onHoverEnter; }
    Event<>& OnHoverExit() { return events.onHoverExit; }

    /// Shows the settings anew, without events, after they were changed directly.
    void OnValidate();

private:
    enum class Notify { No, Yes };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerEnter(const PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(const PointerEvent&) override { SetHovered(false); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // The value: feedback_slider.cpp.
    void Initialize();
    bool CheckReferences() const;
    void FindAudioSource();
    // In a range of 2 to 10, a value of 4 gives (4 - 2) / 8 = 0.25.
    float Normalize(float value) const { return Mathf::InverseLerp(MinValue(), MaxValue(), value); }
    void ChangeValue(float value, Notify notify);
    void ChangeNormalizedValue(float share, Notify notify);
    // Not const, as a snap also plays the step sound.
    float SnapToStep(float share);
    // Expects a value already clamped and rounded, and the share that belongs to it.
    void Store(float value, float share, Notify notify);
    void ApplyBounds();
    void Refresh(Notify notify);
    void NoteEnds();
    void SetHovered(bool hovered);
    void Press(const PointerEvent& event);
    void Release();
    void UpdateFromPointer(const PointerEvent& event);

    // What is seen and heard: feedback_slider_effects.cpp.
    void ShowValue();
    void ShowValueAtOnce();
    void SetFill(float amount);
    void PlaceHandle();
    void SetHighlight(bool on);
    void PlayPressEffects();
    void PlayReleaseEffects();
    void StopEffects();
    void ScaleHandleTo(float factor);
    void TintFillTo(Color color);
    void PlaySound(Ref<AudioClip> clip);
    // For effects of which one at most may run: the handle's old routine is stopped first.
    void Restart(RoutineHandle& handle, Routine routine);
    Routine DelayedInitialize();
    Routine ScaleRoutine();
    Routine WobbleRoutine();
    Routine ReturnRotationRoutine();
    Routine PunchRoutine();
    Routine FillRoutine();
    Routine PulseRoutine();
    Routine ColorRoutine(Color target);
    Routine DragLoopRoutine();

    bool isPressed = false;
    bool isHovered = false;
    float normalizedValue = 0.5f;
    Vector3 baseScale;
    // Running routines read this in every frame, so they follow a change made midway.
    Vector3 targetScale;
    Quaternion baseRotation;
    // What is drawn now, while `targetFill` is where the glide ends. They differ only while the
    // fill is moving.
    float displayedFill = 0;
    float targetFill = 0;
    // True from Start until the delayed routine gets its turn; OnEnable uses it to begin that wait
    // again.
    bool initializing = false;
    bool initialized = false;
    // Where the value stood at the last NoteEnds, so that the end events are raised on arrival and
    // not while it stays.
    bool wasAtMin = false;
    bool wasAtMax = false;
    RoutineHandle initializeRoutine, scaleRoutine, wobbleRoutine, fillRoutine, pulseRoutine, punchRoutine, colorRoutine,
        dragLoopRoutine;
    // In unscaled time, like the clock it is compared with.
    float lastDragSoundTime = 0;
};

}  // namespace cw
