/*
 * Draws one clip at random and plays it as a one-shot on the given source; PlayRandom puts the
 * PlayEnabled switch in front of that.
 */
#include "player/controller/random_one_shot.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace cw {

void PlayRandomClip(AudioSource& source, const std::vector<Ref<AudioClip>>& clips)
{
    // An empty list has no index to draw. Each draw is independent, so the same clip may come
    // twice running.
    if (!clips.empty())
        source.PlayOneShot(clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

void RandomOneShot::Describe(Schema<RandomOneShot>& schema)
{
    schema.Field("Clips", &RandomOneShot::Clips);
    schema.Field("Source", &RandomOneShot::Source);
    schema.Field("PlayEnabled", &RandomOneShot::PlayEnabled);
    schema.Action("PlayRandom", &RandomOneShot::PlayRandom);
    schema.Action("PlayRandomAlways", &RandomOneShot::PlayRandomAlways);
}

void RandomOneShot::PlayRandom()
{
    if (PlayEnabled)
        PlayRandomAlways();
}

}  // namespace cw
