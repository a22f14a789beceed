#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/loop_system.h"

namespace cw {

/// Plays one clip at a time on its object, in scaled time. A clip that does not loop ends in its last pose.
class Animation : public Behaviour {
public:
    Ref<AnimationClip> clip;
    bool playOnAwake = false;  ///< Plays `clip` whenever it is enabled.
    float speed = 1;

    static void Describe(Schema<Animation>& schema);

    /// Plays `clip` from its start. Does nothing without one, or while disabled. The objects that its tracks move are
    /// found by their paths now.
    void Play();
    /// Makes `next` the clip and plays it.
    void PlayClip(Ref<AnimationClip> next);
    /// Leaves the pose as it is.
    void Stop() { playback = {}; }
    bool IsPlaying() const { return static_cast<bool>(playback); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance();

    float time = 0;
    LoopSystem playback;
    /// What `clip` moves, found when it starts to play, since a search by name every frame adds up over a big yard.
    Ref<AnimationClip> boundClip;
    std::vector<Ref<Transform>> targets;
};

}  // namespace cw
