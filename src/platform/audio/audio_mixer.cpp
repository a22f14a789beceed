/*
 * Passes volume calls on to the audio system, so all mixer assets share one value.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/audio/audio_system.h"

namespace cw {

float AudioMixer::MasterVolume() const
{
    return AudioSystem::Get().MasterVolume();
}

void AudioMixer::SetMasterVolume(float decibels)
{
    AudioSystem::Get().SetMasterVolume(decibels);
}

}  // namespace cw
