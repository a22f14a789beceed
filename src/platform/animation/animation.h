#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/loop_system.h"

namespace cw {

/// Plays one clip at a time on its object, in scaled time. A clip that does not loop ends in its last pose.
///
/// All that play are advanced together by one system of the frame loop, in the order in which they began: in a big
/// yard, one system for each would cost a trip to memory of its own every frame.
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
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

private:
    /// One start of play; it lapses when that play ends, even if another begins.
    struct Turn {
        Ref<Animation> animation;
        const Animation* address;  ///< Only for prefetching: it may be dead.
        std::uint32_t start;
    };
    struct Playing {
        std::vector<Turn> turns;  ///< In the order in which they began.
        LoopSystem advance;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance();
    bool PlaysIn(const Turn& turn) const { return playing && start == turn.start; }
    static Playing& All();
    static void AdvanceAll();

    float time = 0;
    bool playing = false;
    std::uint32_t start = 0;  ///< Counts the starts of play.
    /// What `clip` moves, found when it starts to play, since a search by name every frame adds up over a big yard.
    Ref<AnimationClip> boundClip;
    std::vector<Ref<Transform>> targets;
};

}  // namespace cw
