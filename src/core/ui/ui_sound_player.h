#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;
class AudioSource;

/// Two sounds for wiring to play, each on top of whatever is playing.
class UiSoundPlayer : public Behaviour {
public:
    Ref<AudioSource> audioSource;
    Ref<AudioClip> clipA;
    Ref<AudioClip> clipB;

    static void Describe(Schema<UiSoundPlayer>& schema);

    void PlayA();
    void PlayB();
};

}  // namespace cw
