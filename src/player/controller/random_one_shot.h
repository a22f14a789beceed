#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;
class AudioSource;

/// Plays one of `clips`, picked at random; nothing when there are none.
void PlayRandomClip(AudioSource& source, const std::vector<Ref<AudioClip>>& clips);

/// Plays one of its clips whenever an event calls it.
class RandomOneShot : public Behaviour {
public:
    std::vector<Ref<AudioClip>> Clips;
    Ref<AudioSource> Source;
    bool PlayEnabled = true;

    static void Describe(Schema<RandomOneShot>& schema);

    void PlayRandom();
    /// Whatever PlayEnabled says.
    void PlayRandomAlways() { PlayRandomClip(*Source, Clips); }
};

}  // namespace cw
