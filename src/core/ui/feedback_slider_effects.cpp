/*
 * Draws the slider and plays its motion, colour and sound. Press and release start short routines,
 * most of them through Restart, which keeps one running per handle. Routines begin from what is on
 * screen and head for a stored target, so an interrupted effect goes on without a jump.
 * StopEffects puts the slider into its resting look when it is disabled, so nothing may rely on a
 * routine reaching its end.
 */
#include "core/ui/feedback_slider.h"

#include "core/ui/unscaled_tween.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"

namespace cw {
namespace {

constexpr float PitchJitter = 0.1f;
constexpr float RotationReturnTime = 0.2f;
constexpr float QuarterTurn = Mathf::Pi / 2;

}  // namespace

void FeedbackSlider::ShowValue()
{
    // An inactive object cannot run the glide, so the fill is set directly. Otherwise only the
    // fill glides; the handle moves at once.
    if (!hoverSettings.animateFill || !gameObject->ActiveInHierarchy()) {
        ShowValueAtOnce();
        return;
    }
    targetFill = normalizedValue;
    Restart(fillRoutine, FillRoutine());
    PlaceHandle();
}

void FeedbackSlider::ShowValueAtOnce()
{
    // Kept in step with the display, because StopEffects finishes the fill on this amount.
    targetFill = normalizedValue;
    SetFill(normalizedValue);
    PlaceHandle();
}

void FeedbackSlider::SetFill(float amount)
{
    displayedFill = amount;
    if (references.fill)
        references.fill->SetFillAmount(amount);
}

void FeedbackSlider::PlaceHandle()
{
    const Ref<RectTransform> handle = references.HandleRect();
    const std::optional<UiNode> track = references.track ? UiNode::Of(*references.track->gameObject) : std::nullopt;
    // With a track rect that starts at -100 and is 200 wide, a share of 0.25 puts the handle at
    // -100 + 50 = -50.
    if (handle && track)
        handle->anchoredPosition.x = track->rect.x + track->rect.width * Mathf::Clamp01(normalizedValue);
}

void FeedbackSlider::SetHighlight(bool on)
{
    for (const Ref<GameObject>& highlight : {references.highlightA, references.highlightB})
        if (colorSettings.highlightObjects && highlight)
            highlight->SetActive(on);
}

void FeedbackSlider::PlayPressEffects()
{
    ScaleHandleTo(pressSettings.pressScale);
    if (pressSettings.wobbleEnabled && references.handle)
        Restart(wobbleRoutine, WobbleRoutine());
    SetHighlight(true);
    TintFillTo(colorSettings.pressedColor);
    PlaySound(audioSettings.pressClip);
    if (audioSettings.loopDragSound && audioSettings.dragClip)
        Restart(dragLoopRoutine, DragLoopRoutine());
}

void FeedbackSlider::PlayReleaseEffects()
{
    // Comes before the punch, which takes its peak and its end from the `targetScale` set here.
    ScaleHandleTo(isHovered ? pressSettings.hoverScale : 1);
    if (pressSettings.wobbleEnabled) {
        // Stopped first, since the wobble and the way back both write the rotation.
        wobbleRoutine.Stop();
        // No handle is kept for this routine, so StopEffects cannot end it; it may start only
        // while the slider is active and enabled.
        if (IsActiveAndEnabled() && references.handle)
            StartRoutine(ReturnRotationRoutine());
    }
    if (pressSettings.punchEnabled && references.handle)
        Restart(punchRoutine, PunchRoutine());
    if (!isHovered)
        SetHighlight(false);
    TintFillTo(colorSettings.normalColor);
    PlaySound(audioSettings.releaseClip);
    // The loop would end by itself, but only after its current wait.
    dragLoopRoutine.Stop();
}

void FeedbackSlider::StopEffects()
{
    for (RoutineHandle* routine :
         {&scaleRoutine, &wobbleRoutine, &punchRoutine, &fillRoutine, &colorRoutine, &dragLoopRoutine})
        routine->Stop();
    // Until Initialize has read the rest pose, the base fields hold nothing of the handle's and
    // must not be written to it.
    if (!initialized)
        return;

    // Or the slider would come back frozen halfway through them.
    SetFill(targetFill);
    targetScale = baseScale;
    if (references.handle) {
        references.handle->transform->SetLocalScale(baseScale);
        references.handle->transform->SetLocalRotation(baseRotation);
    }
    if (colorSettings.tintFill && references.fill)
        references.fill->color = colorSettings.normalColor;
}

void FeedbackSlider::ScaleHandleTo(float factor)
{
    if (!pressSettings.scaleEnabled)
        return;
    // Multiplies the rest scale, not the current one, so factors do not pile up: 1.2 followed by
    // 1.1 gives 1.1, not 1.32.
    targetScale = baseScale * factor;
    if (references.handle)
        Restart(scaleRoutine, ScaleRoutine());
}

void FeedbackSlider::TintFillTo(Color color)
{
    if (colorSettings.tintFill && references.fill)
        Restart(colorRoutine, ColorRoutine(color));
}

void FeedbackSlider::PlaySound(Ref<AudioClip> clip)
{
    if (!clip || !audioSettings.audioSource)
        return;
    // A pitch between 0.9 and 1.1 for each sound, so that repeated clips differ a little.
    audioSettings.audioSource->pitch = Random::Range(1 - PitchJitter, 1 + PitchJitter);
    audioSettings.audioSource->PlayOneShot(clip, audioSettings.volume);
}

void FeedbackSlider::Restart(RoutineHandle& handle, Routine routine)
{
    handle.Stop();
    // While the object is inactive nothing starts, and the handle is left stopped.
    if (gameObject->ActiveInHierarchy())
        handle = StartRoutine(std::move(routine));
}

Routine FeedbackSlider::ScaleRoutine()
{
    const Ref<Transform> handle = references.handle->transform;
    const Vector3 start = handle->LocalScale();
    // A higher speed means a shorter tween: 8 gives a length of 0.125. The lambda may capture by
    // reference, because the routine's locals live on in its frame while it waits.
    co_await UnscaledTween(1 / pressSettings.scaleSpeed, [&](float progress) {
        handle->SetLocalScale(Vector3::Lerp(start, targetScale, pressSettings.scaleCurve.Evaluate(progress)));
    });
    // The curve comes from the settings and need not end at 1, so the exact target is set here.
    handle->SetLocalScale(targetScale);
}

Routine FeedbackSlider::WobbleRoutine()
{
    for (float phase = 0; isPressed;) {
        phase += Time::UnscaledDeltaTime() * pressSettings.wobbleSpeed;
        const float angle = std::sin(2 * phase) * pressSettings.wobbleAngle;
        // Turned from the rest rotation each time, so the swing stays within `wobbleAngle` to
        // either side and cannot drift.
        references.handle->transform->SetLocalRotation(baseRotation * Quaternion::Euler(0, 0, angle));
        co_await NextFrame{};
    }
}

Routine FeedbackSlider::ReturnRotationRoutine()
{
    const Ref<Transform> handle = references.handle->transform;
    const Quaternion start = handle->LocalRotation();
    co_await UnscaledTween(RotationReturnTime, [&](float progress) {
        handle->SetLocalRotation(Quaternion::Slerp(start, baseRotation, Mathf::SmoothStep(0, 1, progress)));
    });
    handle->SetLocalRotation(baseRotation);
}

Routine FeedbackSlider::PunchRoutine()
{
    const Ref<Transform> handle = references.handle->transform;
    const Vector3 start = handle->LocalScale();
    // With a target of 1 and 20 percent the peak is 1.2. It is fixed here, while the way back
    // follows `targetScale` live.
    const Vector3 peak = targetScale * (1 + pressSettings.punchPercent / 100);
    const float half = pressSettings.punchDuration / 2;
    co_await UnscaledTween(half, [&](float progress) {
        // Fast at first and slow near the peak: halfway through, sin(45°) has covered 0.71 of the
        // way. The return mirrors this, with 1 - cos(45°) = 0.29 at its half.
        handle->SetLocalScale(Vector3::Lerp(start, peak, std::sin(progress * QuarterTurn)));
    });
    co_await UnscaledTween(half, [&](float progress) {
        handle->SetLocalScale(Vector3::Lerp(peak, targetScale, 1 - std::cos(progress * QuarterTurn)));
    });
    handle->SetLocalScale(targetScale);
}

Routine FeedbackSlider::FillRoutine()
{
    // If a glide from 0.2 to 0.8 is cut off at 0.5 by a new share of 0.3, the next one runs from
    // 0.5 to 0.3.
    const float start = displayedFill;
    co_await UnscaledTween(1 / hoverSettings.fillSpeed, [&](float progress) {
        SetFill(Mathf::Lerp(start, targetFill, hoverSettings.fillCurve.Evaluate(progress)));
    });
    SetFill(targetFill);
}

Routine FeedbackSlider::PulseRoutine()
{
    // Read once, so each frame dims the same colour and the dimming does not build up.
    const Color base = references.fill->color;
    for (float phase = 0; references.fill;) {
        phase += Time::UnscaledDeltaTime() * hoverSettings.pulseSpeed;
        // Maps the sine to 0 to 1, one cycle per whole phase. With a depth of 0.4 and full alpha,
        // the fill moves between 0.6 and 1, starting at 0.8.
        const float glow = (std::sin(2 * Mathf::Pi * phase) + 1) / 2;
        references.fill->color = base.WithAlpha(base.a * Mathf::Lerp(1 - hoverSettings.pulseDepth, 1, glow));
        co_await NextFrame{};
    }
}

Routine FeedbackSlider::ColorRoutine(Color target)
{
    const Color start = references.fill->color;
    co_await UnscaledTween(1 / colorSettings.tintSpeed,
                           [&](float progress) { references.fill->color = Color::Lerp(start, target, progress); });
    references.fill->color = target;
}

Routine FeedbackSlider::DragLoopRoutine()
{
    // Sounds at once and then at each interval, even if the pointer is held still; the sound in
    // UpdateFromPointer needs pointer events.
    while (isPressed) {
        PlaySound(audioSettings.dragClip);
        co_await WaitForSecondsRealtime{audioSettings.dragSoundInterval};
    }
}

}  // namespace cw
