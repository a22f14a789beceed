#include "platform/animation/animation.h"

#include "platform/scene/schema.h"

namespace cw {

void Animation::Describe(Schema<Animation>& schema)
{
    schema.Field("clip", &Animation::clip);
    schema.Field("playOnAwake", &Animation::playOnAwake);
    schema.Field("speed", &Animation::speed);
    schema.Action("Play", &Animation::Play);
    schema.Action("PlayClip", &Animation::PlayClip);
    schema.Action("Stop", &Animation::Stop);
}

void Animation::Play()
{
    if (!clip || !IsActiveAndEnabled())
        return;
    time = 0;
    boundClip = clip;
    targets = clip->Bind(*transform);
    if (!playback)
        playback = LoopSystem(Phase::Animation, [this] { Advance(); });
}

void Animation::PlayClip(Ref<AnimationClip> next)
{
    clip = next;
    Play();
}

void Animation::OnEnable()
{
    if (playOnAwake)
        Play();
}

void Animation::Advance()
{
    if (!clip)
        return Stop();
    if (clip != boundClip) {
        boundClip = clip;
        targets = clip->Bind(*transform);
    }
    time += Time::DeltaTime() * speed;
    clip->Sample(targets, time);
    if (clip->loop)
        time = Mathf::Repeat(time, clip->Length());
    else if (time >= clip->Length())
        Stop();
}

}  // namespace cw
