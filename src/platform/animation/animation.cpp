/*
 * Plays clips on many objects from one shared list of turns. Starting binds the clip's targets and
 * queues a turn; the loop system then advances the listed animations and drops turns that have
 * lapsed. Stopping merely clears a flag, and the turn is removed on the next pass.
 */
#include "platform/animation/animation.h"

#include "platform/scene/guard.h"
#include "platform/scene/run_static.h"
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
    // When already playing, the existing turn carries on from the new start. A second one would
    // advance the animation twice a frame.
    if (std::exchange(playing, true))
        return;
    Playing& all = All();
    if (!all.advance)
        all.advance = LoopSystem(Phase::Animation, AdvanceAll);
    // After a stop and a new start between two passes, the old turn is still listed; its lower
    // number no longer matches, so it is dropped.
    all.turns.push_back({*this, this, ++start});
}

Animation::Playing& Animation::All()
{
    static RunStatic<Playing> all;
    return *all;
}

void Animation::AdvanceAll()
{
    std::vector<Turn>& turns = All().turns;
    std::size_t kept = 0;
    // By index and up to the count at the start, since an animation may begin to play meanwhile.
    const std::size_t count = turns.size();
    for (std::size_t index = 0; index < count; ++index) {
        // In a big yard each animation is a trip to memory, and so is the check that it lives.
        PrefetchAhead(
            index, count, [&](std::size_t at) { return turns[at].animation.Id(); },
            [&](std::size_t at) { return turns[at].address; });
        // Copied, because a start during the advance may grow the list and move its contents.
        const Turn turn = turns[index];
        Animation* animation = turn.animation.Get();
        if (!animation || !animation->PlaysIn(turn))
            continue;
        Guarded(animation, "Animation", [&] { animation->Advance(); });
        // Asked again, since the animation may have ended just now. `kept` never passes `index`,
        // so no unread turn is overwritten.
        if (animation->PlaysIn(turn))
            turns[kept++] = turn;
    }
    // Those that began meanwhile follow.
    turns.erase(turns.begin() + static_cast<std::ptrdiff_t>(kept), turns.begin() + static_cast<std::ptrdiff_t>(count));
}

void Animation::PlayClip(Ref<AnimationClip> next)
{
    // Given no clip, this does not restart anything, and an animation still playing stops at its
    // next advance.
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
    // `clip` can be assigned directly during play. The targets are matched to tracks by index, so
    // they must be found anew; the time runs on.
    if (clip != boundClip) {
        boundClip = clip;
        targets = clip->Bind(*transform);
    }
    time += Time::DeltaTime() * speed;
    clip->Sample(targets, time);
    // Sampling wraps the time itself; wrapping it here keeps it small and so precise. Without
    // looping, the pose is sampled before stopping, so the last one is reached even if the frame
    // overshoots.
    if (clip->loop)
        time = Mathf::Repeat(time, clip->Length());
    else if (time >= clip->Length())
        Stop();
}

}  // namespace cw
