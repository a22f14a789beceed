/*
 * Gives the schema a name and a member pointer for every field of the five settings structs, so a
 * field is known to it under the same name as in the code. Each struct has a Describe of its own,
 * and none touches an instance or depends on another. A field added to a struct needs a line here
 * as well, or the schema does not learn of it.
 */
#include "interaction/feedback/hover_feedback_settings.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace cw {

void HoverScaleSettings::Describe(Schema<HoverScaleSettings>& schema)
{
    // HoverFeedback3D takes up a later change of this value through its OnValidate.
    schema.Field("hoverScale", &HoverScaleSettings::hoverScale);
    schema.Field("speed", &HoverScaleSettings::speed);
    schema.Field("curve", &HoverScaleSettings::curve);
}

void WobbleSettings::Describe(Schema<WobbleSettings>& schema)
{
    schema.Field("amplitude", &WobbleSettings::amplitude);
    schema.Field("frequency", &WobbleSettings::frequency);
    schema.Field("rotationAmount", &WobbleSettings::rotationAmount);
    schema.Field("rotate", &WobbleSettings::rotate);
    // With the defaults a burst goes from amplitude 10 and frequency 15 down to 2 and 4 within
    // half a second.
    schema.Field("burstOnEnter", &WobbleSettings::burstOnEnter);
    schema.Field("burstAmplitude", &WobbleSettings::burstAmplitude);
    schema.Field("burstDuration", &WobbleSettings::burstDuration);
    schema.Field("burstFrequency", &WobbleSettings::burstFrequency);
}

void FeedbackAudioSettings::Describe(Schema<FeedbackAudioSettings>& schema)
{
    schema.Field("hoverClip", &FeedbackAudioSettings::hoverClip);
    schema.Field("clickClip", &FeedbackAudioSettings::clickClip);
    schema.Field("volume", &FeedbackAudioSettings::volume);
    schema.Field("source", &FeedbackAudioSettings::source);
}

void FeedbackOptions::Describe(Schema<FeedbackOptions>& schema)
{
    schema.Field("indicator", &FeedbackOptions::indicator);
    schema.Field("useIndicator", &FeedbackOptions::useIndicator);
}

void FeedbackEvents::Describe(Schema<FeedbackEvents>& schema)
{
    schema.Field("onClick", &FeedbackEvents::onClick);
    schema.Field("onHoverEnter", &FeedbackEvents::onHoverEnter);
    schema.Field("onHoverExit", &FeedbackEvents::onHoverExit);
}

}  // namespace cw
