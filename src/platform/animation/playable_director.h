#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/loop_system.h"

namespace cw {

struct EnumDescription;

enum class DirectorUpdateMode {
    GameTime,  ///< Runs by itself, round and round.
    Manual,    ///< Moves only in Evaluate.
};
EnumDescription DescribeEnum(DirectorUpdateMode);

/// Poses its object from a timeline that can be evaluated at any time.
class PlayableDirector : public Behaviour {
public:
    Ref<AnimationClip> timeline;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double time = 0;  ///< Seconds into the timeline.

    static void Describe(Schema<PlayableDirector>& schema);

    /// 0 without a timeline.
    double Duration() const { return timeline ? timeline->Length() : 0; }
    /// Poses the object as at `time`.
    void Evaluate();
    /// Goes to `seconds`, wrapped into the duration, and evaluates. A timeline without duration stays at 0.
    void EvaluateWrapped(double seconds);

private:
    void OnEnable() override;
    void OnDisable() override { playback = {}; }

    LoopSystem playback;
};

}  // namespace cw
