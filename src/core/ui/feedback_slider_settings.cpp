/*
 * Registers the slider's settings with the scene schema, group by group, and offers a lookup of
 * the handle's rectangle. Each Describe pairs a text key with a member pointer, so the schema can
 * reach that field in an instance while this code holds no state. The keys are plain strings, so
 * renaming a member in C++ does not rename its key.
 */
#include "core/ui/feedback_slider_settings.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cw {

// Null when no handle is set, so a caller must test the result. The rectangle is asked for anew on
// each call, so a handle replaced later is followed.
Ref<RectTransform> SliderReferences::HandleRect() const
{
    return handle ? handle->GetRectTransform() : nullptr;
}

void SliderReferences::Describe(Schema<SliderReferences>& schema)
{
    schema.Field("track", &SliderReferences::track);
    schema.Field("fill", &SliderReferences::fill);
    schema.Field("handle", &SliderReferences::handle);
    schema.Field("highlightA", &SliderReferences::highlightA);
    schema.Field("highlightB", &SliderReferences::highlightB);
}

void SliderValueSettings::Describe(Schema<SliderValueSettings>& schema)
{
    // With a range of 0 to 10 and `useSteps` on there are ten steps of 1, so the default
    // `snapThreshold` of 0.1 reaches 0.1 of a unit to either side of a step.
    schema.Field("minValue", &SliderValueSettings::minValue);
    schema.Field("maxValue", &SliderValueSettings::maxValue);
    schema.Field("value", &SliderValueSettings::value);
    schema.Field("wholeNumbers", &SliderValueSettings::wholeNumbers);
    schema.Field("interactable", &SliderValueSettings::interactable);
    schema.Field("useSteps", &SliderValueSettings::useSteps);
    schema.Field("snapThreshold", &SliderValueSettings::snapThreshold);
}

void SliderPressSettings::Describe(Schema<SliderPressSettings>& schema)
{
    // Scale, wobble and punch each have their own switch. Mind the units: the scales are factors,
    // such as 1.2, while `punchPercent` is in percent, such as 15.
    schema.Field("scaleEnabled", &SliderPressSettings::scaleEnabled);
    schema.Field("pressScale", &SliderPressSettings::pressScale);
    schema.Field("hoverScale", &SliderPressSettings::hoverScale);
    schema.Field("scaleSpeed", &SliderPressSettings::scaleSpeed);
    schema.Field("scaleCurve", &SliderPressSettings::scaleCurve);
    schema.Field("wobbleEnabled", &SliderPressSettings::wobbleEnabled);
    schema.Field("wobbleAngle", &SliderPressSettings::wobbleAngle);
    schema.Field("wobbleSpeed", &SliderPressSettings::wobbleSpeed);
    schema.Field("punchEnabled", &SliderPressSettings::punchEnabled);
    schema.Field("punchPercent", &SliderPressSettings::punchPercent);
    schema.Field("punchDuration", &SliderPressSettings::punchDuration);
}

void SliderFillSettings::Describe(Schema<SliderFillSettings>& schema)
{
    schema.Field("animateFill", &SliderFillSettings::animateFill);
    schema.Field("fillSpeed", &SliderFillSettings::fillSpeed);
    schema.Field("fillCurve", &SliderFillSettings::fillCurve);
    schema.Field("pulseEnabled", &SliderFillSettings::pulseEnabled);
    schema.Field("pulseDepth", &SliderFillSettings::pulseDepth);
    schema.Field("pulseSpeed", &SliderFillSettings::pulseSpeed);
}

void SliderAudioSettings::Describe(Schema<SliderAudioSettings>& schema)
{
    // At the default `dragSoundInterval` of 0.1 seconds there is room for ten drag sounds per
    // second.
    schema.Field("pressClip", &SliderAudioSettings::pressClip);
    schema.Field("releaseClip", &SliderAudioSettings::releaseClip);
    schema.Field("dragClip", &SliderAudioSettings::dragClip);
    schema.Field("stepClip", &SliderAudioSettings::stepClip);
    schema.Field("volume", &SliderAudioSettings::volume);
    schema.Field("audioSource", &SliderAudioSettings::audioSource);
    schema.Field("loopDragSound", &SliderAudioSettings::loopDragSound);
    schema.Field("dragSoundInterval", &SliderAudioSettings::dragSoundInterval);
}

void SliderColorSettings::Describe(Schema<SliderColorSettings>& schema)
{
    // A `normalColor` edited in the scene does not outlast initialisation, so the resting tint is
    // changed on the fill itself.
    schema.Field("highlightObjects", &SliderColorSettings::highlightObjects);
    schema.Field("tintFill", &SliderColorSettings::tintFill);
    schema.Field("normalColor", &SliderColorSettings::normalColor);
    schema.Field("pressedColor", &SliderColorSettings::pressedColor);
    schema.Field("tintSpeed", &SliderColorSettings::tintSpeed);
}

void SliderEvents::Describe(Schema<SliderEvents>& schema)
{
    // Events are registered as fields, not as actions, because they are the sending end of the
    // wiring. Only `onValueChanged` passes a value, a float; the listeners of the others get no
    // argument.
    schema.Field("onValueChanged", &SliderEvents::onValueChanged);
    schema.Field("onPress", &SliderEvents::onPress);
    schema.Field("onRelease", &SliderEvents::onRelease);
    schema.Field("onHoverEnter", &SliderEvents::onHoverEnter);
    schema.Field("onHoverExit", &SliderEvents::onHoverExit);
    schema.Field("onMinReached", &SliderEvents::onMinReached);
    schema.Field("onMaxReached", &SliderEvents::onMaxReached);
}

}  // namespace cw
