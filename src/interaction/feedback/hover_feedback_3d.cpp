/*
 * Makes an element grow, wobble and sound when hovered, and settles it again afterwards. Pointer
 * events pass the raycast gates and end in Select, Deselect or Click, which can also be called
 * directly and then skip the gates. Up to three routines move the transform: one eases the scale
 * towards `targetScale`, one produces `wobbleOffset` while hovered, and one fades it out. They
 * share the scale through `isScaling`, so that one of them writes it at a time. Everything is
 * measured from a rest pose taken a frame after Start.
 */
#include "interaction/feedback/hover_feedback_3d.h"

#include "core/ui/unscaled_tween.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/ui/graphic.h"

namespace cw {
namespace {

// Each element starts at its own place in the noise, so that neighbours do not wobble in step.
constexpr float NoiseSeedRange = 100;
// Clips play at a pitch between 0.8 and 1.2.
constexpr float PitchJitter = 0.2f;
constexpr float ReturnTime = 0.2f;

/// The factor that a burst puts on a steady quantity. A steady zero has nothing to multiply.
float BurstFactor(float atBurst, float steady, float burstLeft)
{
    // With 30 at the burst and a steady 10, a full burst gives 3, half of it 2 and none 1.
    // Multiplied by the steady 10, that runs from 30 down to 10.
    return steady == 0 ? 1 : Mathf::Lerp(1, atBurst / steady, burstLeft);
}

}  // namespace

void HoverFeedback3D::Describe(Schema<HoverFeedback3D>& schema)
{
    schema.Field("scaleSettings", &HoverFeedback3D::scaleSettings);
    schema.Field("wobbleSettings", &HoverFeedback3D::wobbleSettings);
    schema.Field("audioSettings", &HoverFeedback3D::audioSettings);
    schema.Field("options", &HoverFeedback3D::options);
    schema.Field("events", &HoverFeedback3D::events);
    schema.Action("RefreshGates", &HoverFeedback3D::RefreshGates);
    schema.Action("Select", &HoverFeedback3D::Select);
    schema.Action("Deselect", &HoverFeedback3D::Deselect);
    schema.Action("Click", &HoverFeedback3D::Click);
    schema.Action("TriggerClick", &HoverFeedback3D::TriggerClick);
    schema.Action("SetFeedbackEnabled", &HoverFeedback3D::SetFeedbackEnabled);
    schema.Action("ResetVisuals", &HoverFeedback3D::ResetVisuals);
}

// `initialising` is set first: it tells OnEnable that an interrupted routine has to be started
// again.
void HoverFeedback3D::Start()
{
    initialising = true;
    initialiseRoutine = StartRoutine(InitialiseRoutine());
}

void HoverFeedback3D::OnEnable()
{
    // Hiding the element in its first frame kills the routine.
    if (initialising && !initialiseRoutine)
        initialiseRoutine = StartRoutine(InitialiseRoutine());
}

Routine HoverFeedback3D::InitialiseRoutine()
{
    co_await NextFrame{};
    TakeRestPose();
    RefreshGates();
    // Graphics may be added as late as the first frame, so an empty result gets one more try.
    // IsInteractable goes on trying after that.
    if (gates.empty()) {
        co_await NextFrame{};
        RefreshGates();
    }
    FinishInitialising();
}

// Must run while nothing is animated, since whatever pose it finds becomes the one that all
// animation returns to.
void HoverFeedback3D::TakeRestPose()
{
    restScale = targetScale = transform->LocalScale();
    hoveredScale = restScale * scaleSettings.hoverScale;
    restRotation = transform->LocalRotation();
    wobbleOffset = Vector3::Zero;
    noiseSeed = Random::Range(0.0f, NoiseSeedRange);
}

void HoverFeedback3D::FinishInitialising()
{
    if (!audioSettings.source && !GetComponent<AudioSource>() && (audioSettings.hoverClip || audioSettings.clickClip))
        Log::Warning("'{}' has hover sounds but no audio source", Name());
    SetIndicatorActive(false);
    initialising = false;
    initialised = true;
}

void HoverFeedback3D::OnValidate()
{
    // A zero scale means that no rest pose has been taken yet. Otherwise an edited hover scale is
    // used from the next Select on.
    if (restScale != Vector3::Zero)
        hoveredScale = restScale * scaleSettings.hoverScale;
}

bool HoverFeedback3D::IsInteractable()
{
    if (!initialised)
        return false;
    if (gates.empty())
        RefreshGates();
    // One graphic that takes raycasts is enough. Gates destroyed since the last refresh are passed
    // over.
    return std::ranges::any_of(gates, [](const Ref<Graphic>& gate) { return gate && gate->raycastTarget; });
}

void HoverFeedback3D::RefreshGates()
{
    gates = GetComponentsInChildren<Graphic>();
}

void HoverFeedback3D::OnPointerEnter(const PointerEvent&)
{
    if (IsInteractable())
        Select();
}

void HoverFeedback3D::OnPointerExit(const PointerEvent&)
{
    if (IsInteractable())
        Deselect();
}

void HoverFeedback3D::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        Click();
}

// Works before initialisation too: the state, sound and event happen, and only the animation is
// left out by Animate.
void HoverFeedback3D::Select()
{
    if (isHovered)
        return;
    // The target and the flag are set before the routines start, as ScaleRoutine heads for the one
    // and WobbleRoutine loops on the other.
    targetScale = hoveredScale;
    isHovered = true;
    // The return writes the same offset and rotation as the wobble and would pull against it.
    returnRoutine.Stop();
    Animate(scaleRoutine, ScaleRoutine());
    Animate(wobbleRoutine, WobbleRoutine());
    SetIndicatorActive(true);
    PlayClip(audioSettings.hoverClip);
    events.onHoverEnter.Invoke();
}

void HoverFeedback3D::Deselect()
{
    if (!isHovered)
        return;
    targetScale = restScale;
    isHovered = false;
    Animate(scaleRoutine, ScaleRoutine());
    StopWobble();
    SetIndicatorActive(false);
    events.onHoverExit.Invoke();
}

void HoverFeedback3D::Click()
{
    PlayClip(audioSettings.clickClip);
    events.onClick.Invoke();
}

void HoverFeedback3D::SetFeedbackEnabled(bool enabled)
{
    // Disabled first, then reset, so the element is left at rest and not halfway through a
    // movement.
    SetEnabled(enabled);
    if (!enabled)
        ResetVisuals();
}

// Snaps to rest without easing and without raising the exit event.
void HoverFeedback3D::ResetVisuals()
{
    scaleRoutine.Stop();
    wobbleRoutine.Stop();
    returnRoutine.Stop();
    // A stopped ScaleRoutine never reaches its last line. If `isScaling` stayed true,
    // ApplyWobbledScale would hold back for good.
    isHovered = isScaling = burstActive = false;
    wobbleOffset = Vector3::Zero;
    targetScale = restScale;
    if (initialised) {
        transform->SetLocalScale(restScale);
        transform->SetLocalRotation(restRotation);
    }
    SetIndicatorActive(false);
}

void HoverFeedback3D::StopWobble()
{
    wobbleRoutine.Stop();
    burstActive = false;
    // On a disabled element the offset and rotation stay as they are until ResetVisuals or the
    // next wobble.
    if (IsActiveAndEnabled())
        Animate(returnRoutine, ReturnRoutine());
}

void HoverFeedback3D::SetIndicatorActive(bool active)
{
    if (options.useIndicator && options.indicator)
        options.indicator->SetActive(active);
}

void HoverFeedback3D::PlayClip(Ref<AudioClip> clip)
{
    if (!clip || !audioSettings.source)
        return;
    audioSettings.source->pitch = Random::Range(1 - PitchJitter, 1 + PitchJitter);
    audioSettings.source->PlayOneShot(clip, audioSettings.volume);
}

void HoverFeedback3D::Animate(RoutineHandle& handle, Routine routine)
{
    // Stopping the old routine first keeps one per handle, so two never drive the same value.
    handle.Stop();
    // Until the rest pose is known, any pose written would be taken for it.
    if (initialised && gameObject->ActiveInHierarchy())
        handle = StartRoutine(std::move(routine));
}

Vector3 HoverFeedback3D::WobbledScale() const
{
    // The offset is a share of the target: 0.02 on a target of 1.1 gives 1.122.
    return Vector3::Scale(Vector3::One + wobbleOffset, targetScale);
}

void HoverFeedback3D::ApplyWobbledScale()
{
    // While scaling, ScaleRoutine works the offset in by itself; a second write here would jump
    // past its easing.
    if (!isScaling)
        transform->SetLocalScale(WobbledScale());
}

Routine HoverFeedback3D::ScaleRoutine()
{
    isScaling = true;
    // Starting from the present scale keeps a change of mind halfway from jumping.
    const Vector3 start = transform->LocalScale();
    // Speed is a rate: 5 takes 0.2 seconds. The goal is worked out anew at each step, so the
    // moving wobble is followed.
    co_await UnscaledTween(1 / scaleSettings.speed, [&](float progress) {
        transform->SetLocalScale(Vector3::Lerp(start, WobbledScale(), scaleSettings.curve.Evaluate(progress)));
    });
    isScaling = false;
}

Routine HoverFeedback3D::WobbleRoutine()
{
    burstActive = wobbleSettings.burstOnEnter;
    for (float elapsed = 0; isHovered;) {
        elapsed += Time::UnscaledDeltaTime();
        const float remaining = 1 - Mathf::Progress(elapsed, wobbleSettings.burstDuration);
        // Once over, the burst stays over until the next hover.
        burstActive = burstActive && remaining > 0;
        // The cube makes the burst die away fast: with half its time left, an eighth of its
        // strength remains.
        Wobble(elapsed * wobbleSettings.frequency, burstActive ? remaining * remaining * remaining : 0);
        co_await NextFrame{};
    }
}

void HoverFeedback3D::Wobble(float time, float burstLeft)
{
    const WobbleSettings& wobble = wobbleSettings;
    const float strength = BurstFactor(wobble.burstAmplitude, wobble.amplitude, burstLeft);
    // `time` already contains the steady frequency, so at full burst the factor turns it into
    // elapsed time times `burstFrequency`.
    const float phase = BurstFactor(wobble.burstFrequency, wobble.frequency, burstLeft) * time;

    const float spot = phase + noiseSeed;
    // Taking off 0.5 centres the noise, so it shrinks as well as grows. Reading along two
    // different axes keeps width and height from moving together.
    const Vector3 noise{Mathf::PerlinNoise(spot, 0) - 0.5f, Mathf::PerlinNoise(0, spot) - 0.5f, 0};
    // The amplitude is in percent: 10 gives about 5 percent either way.
    wobbleOffset = noise * (wobble.amplitude * strength / 100);
    ApplyWobbledScale();

    const float angle = std::sin(2 * phase) * strength * wobble.rotationAmount;
    // Built from the rest rotation each time, so the tilt never adds up.
    if (wobble.rotate)
        transform->SetLocalRotation(restRotation * Quaternion::Euler(0, 0, angle));
}

Routine HoverFeedback3D::ReturnRoutine()
{
    const Quaternion startRotation = transform->LocalRotation();
    const Vector3 startOffset = wobbleOffset;
    co_await UnscaledTween(ReturnTime, [&](float progress) {
        const float eased = Mathf::SmoothStep(0, 1, progress);
        wobbleOffset = Vector3::Lerp(startOffset, Vector3::Zero, eased);
        // If the element is still shrinking, this writes nothing and ScaleRoutine picks up the
        // fading offset.
        ApplyWobbledScale();
        transform->SetLocalRotation(Quaternion::Slerp(startRotation, restRotation, eased));
    });
    // Ends on the exact rest values, whatever the last step of the tween left.
    wobbleOffset = Vector3::Zero;
    ApplyWobbledScale();
    transform->SetLocalRotation(restRotation);
}

}  // namespace cw
