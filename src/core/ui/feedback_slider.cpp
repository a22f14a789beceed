/*
 * Runs a slider's life cycle, its value and its pointer input. One frame after Start, Initialize
 * records the handle's rest pose and shows the stored value; until that succeeds, pointer input is
 * ignored. A drag goes from UpdateFromPointer through SnapToStep to Store, which drops it if the
 * value is the same; otherwise Refresh updates the display and then raises the events. The value
 * and its share of the range are kept side by side, so code that changes one, or a bound, has to
 * settle the other.
 */
#include "core/ui/feedback_slider.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_node.h"

namespace cw {

void FeedbackSlider::Describe(Schema<FeedbackSlider>& schema)
{
    schema.Field("references", &FeedbackSlider::references);
    schema.Field("valueSettings", &FeedbackSlider::valueSettings);
    schema.Field("pressSettings", &FeedbackSlider::pressSettings);
    schema.Field("hoverSettings", &FeedbackSlider::hoverSettings);
    schema.Field("audioSettings", &FeedbackSlider::audioSettings);
    schema.Field("colorSettings", &FeedbackSlider::colorSettings);
    schema.Field("events", &FeedbackSlider::events);
    schema.Action("SetValue", &FeedbackSlider::SetValue);
    schema.Action("SetValueWithoutNotify", &FeedbackSlider::SetValueWithoutNotify);
    schema.Action("SetNormalizedValue", &FeedbackSlider::SetNormalizedValue);
    schema.Action("SetNormalizedValueWithoutNotify", &FeedbackSlider::SetNormalizedValueWithoutNotify);
    schema.Action("SetToMin", &FeedbackSlider::SetToMin);
    schema.Action("SetToMax", &FeedbackSlider::SetToMax);
    schema.Action("SetToMiddle", &FeedbackSlider::SetToMiddle);
    schema.Action("SetMinValue", &FeedbackSlider::SetMinValue);
    schema.Action("SetMaxValue", &FeedbackSlider::SetMaxValue);
    schema.Action("SetInteractable", &FeedbackSlider::SetInteractable);
}

void FeedbackSlider::Start()
{
    initializing = true;
    Restart(initializeRoutine, DelayedInitialize());
}

void FeedbackSlider::OnEnable()
{
    // Hiding the slider in its first frame kills the routine.
    if (initializing)
        Restart(initializeRoutine, DelayedInitialize());
}

void FeedbackSlider::OnDisable()
{
    // Release comes before StopEffects, because it may start routines that StopEffects then has to
    // end.
    if (isPressed)
        Release();
    isHovered = false;
    StopEffects();
}

void FeedbackSlider::OnDestroy()
{
    // Handled apart from the loop, as its type is not Event<>.
    events.onValueChanged.RemoveAllListeners();
    for (Event<>* event : {&events.onPress, &events.onRelease, &events.onHoverEnter, &events.onHoverExit,
                           &events.onMinReached, &events.onMaxReached})
        event->RemoveAllListeners();
}

Routine FeedbackSlider::DelayedInitialize()
{
    co_await NextFrame{};
    // Cleared before Initialize, so that a slider with missing references is not tried again on
    // the next enable.
    initializing = false;
    Initialize();
}

void FeedbackSlider::Initialize()
{
    if (!CheckReferences())
        return;

    // Read before any effect has moved the handle; later scales and rotations are worked out from
    // this pose.
    baseScale = targetScale = references.handle->transform->LocalScale();
    baseRotation = references.handle->transform->LocalRotation();

    Image& fill = *references.fill;
    if (fill.type != ImageType::Filled) {
        Log::Warning("The fill of the slider '{}' is not a filled image; making it one", Name());
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Horizontal;
        fill.fillOrigin = 0;
    }
    FindAudioSource();

    // Picks up a value that was set while the slider was still waiting to initialise.
    normalizedValue = Normalize(Value());
    ShowValueAtOnce();
    SetHighlight(false);
    if (colorSettings.tintFill)
        colorSettings.normalColor = fill.color;

    // Set last, since it lets pointer input in and allows StopEffects to write the rest pose back.
    initialized = true;
    if (hoverSettings.pulseEnabled)
        Restart(pulseRoutine, PulseRoutine());
}

// Logs each gap before it returns, so one run shows all that is missing.
bool FeedbackSlider::CheckReferences() const
{
    if (!references.track)
        Log::Error("A slider has no track");
    if (!references.fill)
        Log::Error("A slider has no fill");
    if (!references.handle)
        Log::Error("A slider has no handle");
    if (references.track && references.fill && references.handle)
        return true;
    Log::Error("The slider '{}' is incomplete and will not work", Name());
    return false;
}

void FeedbackSlider::FindAudioSource()
{
    SliderAudioSettings& audio = audioSettings;
    if (!audio.audioSource)
        audio.audioSource = GetComponent<AudioSource>();
    if (!audio.audioSource && (audio.pressClip || audio.releaseClip || audio.dragClip || audio.stepClip))
        Log::Warning("The slider '{}' has sounds but no audio source", Name());
}

void FeedbackSlider::OnValidate()
{
    if (!initialized)
        return;
    valueSettings.value = Mathf::Clamp(Value(), MinValue(), MaxValue());
    normalizedValue = Normalize(Value());
    ShowValueAtOnce();
}

void FeedbackSlider::SetMinValue(float bound)
{
    valueSettings.minValue = bound;
    ApplyBounds();
}

void FeedbackSlider::SetMaxValue(float bound)
{
    valueSettings.maxValue = bound;
    ApplyBounds();
}

void FeedbackSlider::ApplyBounds()
{
    // Clamping may end in Store, which leaves the share alone when the value stays. With 5 in 0 to
    // 10, raising the maximum to 20 keeps 5, but its share falls from 0.5 to 0.25.
    ChangeValue(Value(), Notify::No);
    // A value that needed no clamping still stands somewhere else in the new range.
    normalizedValue = Normalize(Value());
    ShowValue();
    NoteEnds();
}

void FeedbackSlider::SetInteractable(bool interactable)
{
    valueSettings.interactable = interactable;
    // Needed here, because OnPointerUp ignores the pointer once the slider is not interactable.
    if (!interactable && isPressed)
        Release();
}

void FeedbackSlider::ChangeValue(float value, Notify notify)
{
    value = Mathf::Clamp(value, MinValue(), MaxValue());
    if (valueSettings.wholeNumbers)
        value = Mathf::Round(value);
    Store(value, Normalize(value), notify);
}

void FeedbackSlider::ChangeNormalizedValue(float share, Notify notify)
{
    share = SnapToStep(Mathf::Clamp01(share));
    float value = Mathf::Lerp(MinValue(), MaxValue(), share);
    if (valueSettings.wholeNumbers) {
        value = Mathf::Round(value);
        // The share follows the rounded value, so the handle stands on the whole number: in 0 to
        // 10, a share of 0.33 gives 3.3, then 3, then 0.3.
        share = Normalize(value);
    }
    Store(value, share, notify);
}

float FeedbackSlider::SnapToStep(float share)
{
    // One step for each whole unit of the range. A range below 1 has none, which also avoids
    // dividing by zero.
    const float stepCount = std::floor(MaxValue() - MinValue());
    if (!valueSettings.useSteps || stepCount <= 0)
        return share;
    const float step = 1 / stepCount;
    const float nearest = Mathf::Round(share / step) * step;
    // In 0 to 10 with a threshold of 0.3, the pull reaches 0.03 to each side of a step: 0.42 snaps
    // to 0.4, while 0.46 stays. No share is further than half a step away, so a threshold above
    // 0.5 snaps everywhere.
    if (std::abs(share - nearest) >= step * valueSettings.snapThreshold)
        return share;
    PlaySound(audioSettings.stepClip);
    return nearest;
}

void FeedbackSlider::Store(float value, float share, Notify notify)
{
    // Also ends the recursion when a listener of onValueChanged sets the same value again.
    if (Mathf::Approximately(value, Value()))
        return;
    valueSettings.value = value;
    normalizedValue = share;
    Refresh(notify);
}

// `notify` decides only about onValueChanged; reaching an end is raised either way.
void FeedbackSlider::Refresh(Notify notify)
{
    ShowValue();
    if (notify == Notify::Yes)
        events.onValueChanged.Invoke(Value());

    // Read after the listeners have run. If one of them moved the value to the maximum, the inner
    // Refresh has raised onMaxReached already, and this one does not repeat it.
    const bool cameFromMin = wasAtMin;
    const bool cameFromMax = wasAtMax;
    NoteEnds();
    if (wasAtMin && !cameFromMin)
        events.onMinReached.Invoke();
    if (wasAtMax && !cameFromMax)
        events.onMaxReached.Invoke();
}

void FeedbackSlider::NoteEnds()
{
    wasAtMin = Mathf::Approximately(Value(), MinValue());
    wasAtMax = Mathf::Approximately(Value(), MaxValue());
}

void FeedbackSlider::SetHovered(bool hovered)
{
    if (!IsInteractable())
        return;
    isHovered = hovered;
    // A held handle keeps its pressed size; Release picks the size from `isHovered` later.
    if (!isPressed)
        ScaleHandleTo(hovered ? pressSettings.hoverScale : 1);
    (hovered ? events.onHoverEnter : events.onHoverExit).Invoke();
}

void FeedbackSlider::OnPointerDown(const PointerEvent& event)
{
    if (IsInteractable())
        Press(event);
}

void FeedbackSlider::OnDrag(const PointerEvent& event)
{
    if (IsInteractable() && isPressed)
        UpdateFromPointer(event);
}

void FeedbackSlider::OnPointerUp(const PointerEvent&)
{
    if (IsInteractable() && isPressed)
        Release();
}

void FeedbackSlider::Press(const PointerEvent& event)
{
    // Set before the effects start, because the wobble and the drag loop run only while it is
    // true.
    isPressed = true;
    UpdateFromPointer(event);
    PlayPressEffects();
    events.onPress.Invoke();
}

void FeedbackSlider::Release()
{
    isPressed = false;
    PlayReleaseEffects();
    events.onRelease.Invoke();
}

void FeedbackSlider::UpdateFromPointer(const PointerEvent& event)
{
    const std::optional<UiNode> track = references.track ? UiNode::Of(*references.track->gameObject) : std::nullopt;
    const std::optional<float> share = track ? track->PointerShareOfWidth(event) : std::nullopt;
    // Without a track or a usable pointer position the value stays as it is.
    if (!share)
        return;
    SetNormalizedValue(*share);

    // With an interval of 0.1, drags at 1.00 and 1.06 make one sound and a drag at 1.11 the next.
    // A looped drag sound is left to DragLoopRoutine.
    const bool soundIsDue = Time::UnscaledNow() - lastDragSoundTime >= audioSettings.dragSoundInterval;
    if (!audioSettings.loopDragSound && audioSettings.dragClip && soundIsDue) {
        PlaySound(audioSettings.dragClip);
        lastDragSoundTime = Time::UnscaledNow();
    }
}

}  // namespace cw
