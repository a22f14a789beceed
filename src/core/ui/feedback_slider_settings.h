#pragma once

#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/scene/event.h"

namespace cw {

class AudioClip;
class AudioSource;
class GameObject;
class Graphic;
class Image;
class RectTransform;
template <class T>
class Schema;

struct SliderReferences {
    Ref<Graphic> track;  ///< Its width is the range of values.
    Ref<Image> fill;
    Ref<Graphic> handle;                     ///< Anchored at the centre of the track.
    Ref<GameObject> highlightA, highlightB;  ///< Shown while pressed; optional.

    static void Describe(Schema<SliderReferences>& schema);
    Ref<RectTransform> HandleRect() const;
};

struct SliderValueSettings {
    float minValue = 0;
    float maxValue = 1;
    float value = 0.5f;
    bool wholeNumbers = false;
    bool interactable = true;
    bool useSteps = false;       ///< Magnetic steps, as many as there are whole units in the range.
    float snapThreshold = 0.1f;  ///< The share of a step within which it snaps.

    static void Describe(Schema<SliderValueSettings>& schema);
};

struct SliderPressSettings {
    bool scaleEnabled = true;
    float pressScale = 1.2f;
    float hoverScale = 1.1f;
    float scaleSpeed = 10;  ///< Changes per second.
    AnimationCurve scaleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool wobbleEnabled = true;
    float wobbleAngle = 3;  ///< Degrees.
    float wobbleSpeed = 2;
    bool punchEnabled = true;
    float punchPercent = 15;
    float punchDuration = 0.3f;  ///< Seconds.

    static void Describe(Schema<SliderPressSettings>& schema);
};

struct SliderFillSettings {
    bool animateFill = true;
    float fillSpeed = 12;  ///< Changes per second.
    AnimationCurve fillCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool pulseEnabled = false;
    float pulseDepth = 0.05f;  ///< The share of the fill's alpha that comes and goes.
    float pulseSpeed = 1;      ///< Cycles per second.

    static void Describe(Schema<SliderFillSettings>& schema);
};

struct SliderAudioSettings {
    Ref<AudioClip> pressClip, releaseClip, dragClip, stepClip;
    float volume = 0.7f;
    Ref<AudioSource> audioSource;    ///< When unset, the one on the slider's object.
    bool loopDragSound = false;      ///< Repeats `dragClip` while held, moved or not.
    float dragSoundInterval = 0.1f;  ///< Seconds.

    static void Describe(Schema<SliderAudioSettings>& schema);
};

struct SliderColorSettings {
    bool highlightObjects = true;
    bool tintFill = false;
    Color normalColor = Color::White;  ///< Replaced by the fill's own colour at initialisation.
    Color pressedColor{0.3f, 0.8f, 1};
    float tintSpeed = 5;  ///< Changes per second.

    static void Describe(Schema<SliderColorSettings>& schema);
};

using SliderValueEvent = Event<float>;

struct SliderEvents {
    SliderValueEvent onValueChanged;
    Event<> onPress, onRelease, onHoverEnter, onHoverExit;
    Event<> onMinReached, onMaxReached;  ///< On arrival at that end, also by a silent change.

    static void Describe(Schema<SliderEvents>& schema);
};

}  // namespace cw
