/*
 * Keeps the time of a timeline and poses the object from it, by itself each frame in GameTime mode
 * and on request in either mode.
 */
#include "platform/animation/playable_director.h"

#include "platform/scene/schema.h"

namespace cw {

EnumDescription DescribeEnum(DirectorUpdateMode)
{
    return {"DirectorUpdateMode", {{DirectorUpdateMode::GameTime, "GameTime"}, {DirectorUpdateMode::Manual, "Manual"}}};
}

void PlayableDirector::Describe(Schema<PlayableDirector>& schema)
{
    schema.Field("timeline", &PlayableDirector::timeline);
    schema.Field("timeUpdateMode", &PlayableDirector::timeUpdateMode);
    schema.Field("time", &PlayableDirector::time);
}

void PlayableDirector::Evaluate()
{
    if (timeline)
        timeline->Sample(*transform, static_cast<float>(time));
}

void PlayableDirector::EvaluateWrapped(double seconds)
{
    const double duration = Duration();
    // Rounding down, unlike std::fmod, also wraps times before the start: in a timeline of 3
    // seconds, 7.5 becomes 1.5 and -0.5 becomes 2.5, while exactly 3 becomes 0.
    time = duration > 0 ? seconds - std::floor(seconds / duration) * duration : 0;
    Evaluate();
}

void PlayableDirector::OnEnable()
{
    playback = LoopSystem(Phase::Animation, [this] {
        if (timeUpdateMode == DirectorUpdateMode::GameTime)
            EvaluateWrapped(time + Time::DeltaTime());
    });
}

}  // namespace cw
