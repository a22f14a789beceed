/*
 * One call registers four audio types, each under a text name that is spelled the same as its C++
 * class.
 */
#include "platform/audio/register_types.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterAudioTypes()
{
    RegisterType<AudioClip>("AudioClip");
    RegisterType<AudioMixer>("AudioMixer");
    RegisterType<AudioListener>("AudioListener");
    RegisterType<AudioSource>("AudioSource");
}

}  // namespace cw
