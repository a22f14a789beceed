/*
 * Turns calls on a source into requests to the audio system, which holds the playing sounds. Each
 * request names its source, so the system can find them again to stop them and can read the
 * current volume, pitch and distances.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/scene/schema.h"

namespace cw {

void AudioSource::Describe(Schema<AudioSource>& schema)
{
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("playOnAwake", &AudioSource::playOnAwake);
    schema.Field("mute", &AudioSource::mute);
    schema.Field("spatialBlend", &AudioSource::spatialBlend);
    schema.Field("minDistance", &AudioSource::minDistance);
    schema.Field("maxDistance", &AudioSource::maxDistance);
    schema.Action("Play", &AudioSource::Play);
    // Bound to the private wrapper because a wired call passes one argument, and a default for the
    // second does not survive in a member pointer.
    schema.Action("PlayOneShot", &AudioSource::PlayWiredOneShot);
    schema.Action("Stop", &AudioSource::Stop);
    schema.Action("PlayClip", &AudioSource::PlayClip);
}

// The earlier main sound stops even when the source is disabled and nothing new starts. One-shots
// are not marked as main and play on.
void AudioSource::Play()
{
    AudioSystem::Get().StopMainSound(*this);
    if (Enabled() && gameObject->ActiveInHierarchy())
        AudioSystem::Get().Play({.clip = clip, .source = this, .isMain = true, .loop = loop});
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale)
{
    if (Enabled() && gameObject->ActiveInHierarchy())
        AudioSystem::Get().Play({.clip = oneShot, .source = this, .volume = volumeScale});
}

void AudioSource::Stop()
{
    AudioSystem::Get().StopAll(*this);
}

// One-shots count too, and so do sounds that currently have no voice.
bool AudioSource::IsPlaying() const
{
    return AudioSystem::Get().IsPlaying(*this);
}

void AudioSource::PlayClipAtPoint(Ref<AudioClip> oneShot, Vector3 position, float volume)
{
    AudioSystem::Get().Play({.clip = oneShot, .position = position, .volume = volume});
}

void AudioSource::PlayClip(Ref<AudioClip> oneShot)
{
    AudioSystem::Get().Play({.clip = oneShot});
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

// Sounds from PlayClipAtPoint and PlayClip carry no source, so they continue.
void AudioSource::OnDisable()
{
    Stop();
}

}  // namespace cw
