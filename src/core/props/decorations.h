#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Animation;
class AnimationClip;

/// Lets wiring choose the clip that an Animation plays.
class AnimationClipPlayer : public Behaviour {
public:
    Ref<Animation> animationComponent;

    static void Describe(Schema<AnimationClipPlayer>& schema);

    /// It also becomes the default clip.
    void Play(Ref<AnimationClip> clip);
};

/// Brightens a light for as long as `ramping` is set, without limit; a negative rate dims it.
class LightIntensityRamp : public Behaviour {
public:
    Ref<Component> lightSource;  ///< Anything on the light's object.
    bool ramping = false;
    float rate = 0;  ///< Intensity per second.

    static void Describe(Schema<LightIntensityRamp>& schema);

    void SetRamping(bool value) { ramping = value; }

private:
    void Update() override;
};

/// Shows a marker, turned towards the camera, while the player is near it.
class ProximityMarker : public Behaviour {
public:
    Ref<GameObject> marker;  ///< Not this object itself, or it could never come back.

    static void Describe(Schema<ProximityMarker>& schema);

private:
    void Update() override;
};

}  // namespace cw
