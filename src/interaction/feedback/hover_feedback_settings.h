#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scene/event.h"

namespace cw {

class AudioClip;
class AudioSource;
class GameObject;
template <class T>
class Schema;

struct HoverScaleSettings {
    float hoverScale = 1.1f;
    float speed = 8;  ///< Changes per second.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);

    static void Describe(Schema<HoverScaleSettings>& schema);
};

struct WobbleSettings {
    float amplitude = 2;  ///< Percent of the scale.
    float frequency = 4;
    float rotationAmount = 1;  ///< Degrees.
    bool rotate = true;
    /// A burst starts at its own amplitude and frequency and eases down to the steady ones.
    bool burstOnEnter = true;
    float burstAmplitude = 10;
    float burstDuration = 0.5f;  ///< Seconds.
    float burstFrequency = 15;

    static void Describe(Schema<WobbleSettings>& schema);
};

struct FeedbackAudioSettings {
    Ref<AudioClip> hoverClip;
    Ref<AudioClip> clickClip;
    float volume = 1;
    Ref<AudioSource> source;  ///< Without it nothing is heard.

    static void Describe(Schema<FeedbackAudioSettings>& schema);
};

struct FeedbackOptions {
    Ref<GameObject> indicator;  ///< Shown while hovered.
    bool useIndicator = true;

    static void Describe(Schema<FeedbackOptions>& schema);
};

struct FeedbackEvents {
    Event<> onClick, onHoverEnter, onHoverExit;

    static void Describe(Schema<FeedbackEvents>& schema);
};

}  // namespace cw
