#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace cw {

class ActivityCounter;
class Animation;
class AudioClip;
class AudioSource;

/// The mallet. A left click swings it, and dazes the critter that the player aims at.
class ClickHitTool : public Behaviour {
public:
    Ref<AudioSource> audioSource;
    Ref<AudioClip> swingClip;
    Ref<AudioClip> hitClip;
    Ref<Animation> swingAnimation;
    Ref<Transform> rayOrigin;
    LayerMask layerMask;
    Ref<GameObject> impactPrefab;

    static void Describe(Schema<ClickHitTool>& schema);

    void Swing();

private:
    void Start() override;
    void Update() override;
    void Play(Ref<AudioClip> clip) const;

    Ref<ActivityCounter> activityCounter;
};

}  // namespace cw
